#include <cstdio>
#include <string>
#include <vector>

#include "driver/run_driver.h"
#include "platform/dos.h"
#include "platform/host.h"

namespace {

constexpr const char* kUsage =
    "Usage: orbilex [CONFIG]\n"
    "Builds the board's all-files listing from each file area's FILES.BBS list.\n"
    "CONFIG is the configuration file, ORBILEX.CFG in the current directory by default.\n"
    "  --help     this text\n"
    "  --version  the version\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "--version")) {
    std::fputs(arguments[0] == "--help" ? kUsage : "orbilex " ORBILEX_VERSION "\n", stdout);
    return 0;
  }
  orbilex::Dos dos(orbilex::SystemHost(), std::move(arguments));
  orbilex::RunOrbilex(dos);
}
