// SPDX-License-Identifier: MIT
// The libFuzzer entry of one target; ORBILEX_FUZZ_CHECK names its check (see CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken =
      orbilex::fuzz::ORBILEX_FUZZ_CHECK({reinterpret_cast<const char*>(data), size});
  if (!broken.empty()) {
    std::fprintf(stderr, "\nbroken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
