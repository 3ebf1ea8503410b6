#include "listing/area_index.h"
namespace orbilex {
void WriteAreaIndex(OutputFile&, const Settings&, const AreaTable&) {}
}  // namespace orbilex
