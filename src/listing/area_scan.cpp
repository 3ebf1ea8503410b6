#include "listing/area_scan.h"
namespace orbilex {
void WriteAreaListing(Dos&, OutputFile&, const Settings&, const AreaTable&, int) {}
}  // namespace orbilex
