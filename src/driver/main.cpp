#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_driver.h"
#include "driver/usage.h"
#include "platform/dos.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "--version")) {
    const std::string_view text =
        arguments[0] == "--help" ? orbilex::UsageText() : orbilex::VersionText();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  orbilex::Dos dos(orbilex::SystemHost(), std::move(arguments));
  orbilex::RunOrbilex(dos);
}
