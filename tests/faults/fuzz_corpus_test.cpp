// SPDX-License-Identifier: MIT
// Every input of the fuzz corpora, seeds and findings alike, run through the checks that the
// fuzz targets hold the program to; so what fuzzing once found stays fixed in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"

namespace orbilex {
namespace {

struct Target {
  const char* name;
  std::string (*check)(std::string_view);
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzCorpusTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpusTest, EveryInputKeepsTheProperties) {
  const std::filesystem::path corpus = std::filesystem::path(ORBILEX_FUZZ_CORPUS) / GetParam().name;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(GetParam().check(bytes.str()), "") << entry.path();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << corpus;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest,
                         ::testing::Values(Target{"archive", fuzz::CheckArchiveDescription},
                                           Target{"config", fuzz::CheckConfiguration},
                                           Target{"import", fuzz::CheckAreaImport},
                                           Target{"listing", fuzz::CheckListing},
                                           Target{"toml", fuzz::CheckTomlImport}),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace orbilex
