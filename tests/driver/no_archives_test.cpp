#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_member.h"
#include "driver/command_line.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::RunUntilExit;

// What asks for the archives' descriptions says once, in a build that reads none, that it reads
// none (--suggest on standard error); a build that reads them says nothing of it.
TEST(NoArchivesTest, SuggestAndListUnlistedSayOnceThatTheBuildReadsNoArchives) {
  const std::string warning = "Warning : this build reads no archives\n";
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"/ORBILEX.CFG"}, {"--suggest=2", "/ORBILEX.CFG"}}) {
    FakeHost host;
    host.AddFile("/ORBILEX.CFG",
                 "ALLFNAME /ALLFILES.BBS\r\nLISTUNLISTED ON\r\n"
                 "AREAPATH /one\r\nAREAPATH /two\r\n");
    host.AddFile("/one/FILES.BBS", "");
    host.AddFile("/two/FILES.BBS", "");
    host.AddSizedFile("/one/A.ZIP", 1);
    host.AddSizedFile("/two/B.ZIP", 1);
    EXPECT_EQ(RunUntilExit([&] { StartOrbilex(host, words); }), 0) << words.front();
    // --suggest says it on standard error, apart from its list lines.
    if (words.front() == "--suggest=2") {
      EXPECT_EQ(host.console(), "B.ZIP        (no description)\r\n");
    }
    const std::string console = host.console() + host.errors();
    std::size_t said = 0;
    for (std::size_t at = console.find(warning); at != std::string::npos;
         at = console.find(warning, at + 1)) {
      ++said;
    }
    EXPECT_EQ(said, ArchivesReadable() ? 0u : 1u) << words.front() << "\n" << console;
  }
}

}  // namespace
}  // namespace orbilex
