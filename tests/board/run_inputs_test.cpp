#include "board/run_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_run.h"
#include "support/helper_short_of_memory.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

// 300 areas over lists spelt in other capitals than the disk's, some in missing directories.
void MakeAreas(FakeHost& host, AreaTable& areas) {
  areas.Prepare();
  areas.SetCapacity(300);
  for (int k = 1; k <= 300; ++k) {
    const std::string name = "a" + std::to_string(k);
    if (k % 7 != 0) host.AddFile("/bbs/files/" + name + "/FILES.BBS", "");
    areas.AddPath("\\BBS\\FILES\\" + name);
  }
}

std::vector<std::string> Described(const std::vector<RunInput>& inputs) {
  std::vector<std::string> lines;
  for (const RunInput& input : inputs) {
    lines.push_back(std::to_string(input.area) + " " + input.path + " " + input.place.path + " " +
                    input.place.name + " " + (input.place.file ? "file" : "-"));
  }
  return lines;
}

// Threads look the lists up in any order; the inputs are one thread's, also where a helper runs
// out of memory (its area is then looked up by the caller).
TEST(RunInputsTest, ThreadsFindTheInputsOneThreadFinds) {
  FakeSystem system;
  AreaTable areas;
  MakeAreas(system.host, areas);
  Settings settings;
  const std::vector<std::string> one = Described(RunInputs(system.dos, settings, areas, 1));
  ASSERT_EQ(one.size(), 300u - 300 / 7);
  EXPECT_EQ(one.front(), "1 \\BBS\\FILES\\a1\\FILES.BBS /BBS/FILES/A1/FILES.BBS FILES.BBS file");
  for (const int threads : {2, 8}) {
    EXPECT_EQ(Described(RunInputs(system.dos, settings, areas, threads)), one) << threads;
  }
  for (const int nth : {1, 40, 200}) {
    testing::HelperShortOfMemoryHost host(system.host, FakeHost::Op::kStat, nth);
    Dos dos(host);
    EXPECT_EQ(Described(RunInputs(dos, settings, areas, 4)), one) << nth;
  }
}

}  // namespace
}  // namespace orbilex
