#include "config/configuration.h"

#include "platform/dos.h"

namespace orbilex {

void ReadConfiguration(Dos& dos, Settings& settings, AreaTable& areas) {
  (void)dos;
  (void)settings;
  areas.Prepare();
}

std::int16_t ParseColumnNumber(std::string_view) { return 0; }

}  // namespace orbilex
