#include "areas/area_import.h"

#include "platform/dos.h"

namespace orbilex {

void ImportAreaControl(Dos&, const Settings&, AreaTable&, std::string_view, std::string_view) {}

}  // namespace orbilex
