#include "board/area_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_run.h"
#include "support/helper_short_of_memory.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

std::vector<std::string> Paths(const TreeWalk& walk) {
  std::vector<std::string> paths;
  for (const TreeDirectory& d : walk.directories) {
    paths.push_back(d.path + "|" + d.title + "|" + d.list_name);
  }
  return paths;
}

TEST(WalkAreaTreeTest, PreOrderByUpperCaseThenBytes) {
  FakeSystem system;
  for (const char* list : {"/CD/FILES.BBS", "/CD/b/FILES.BBS", "/CD/B/files.bbs", "/CD/B/Files.Bbs",
                           "/CD/B/SUB/FILES.BBS", "/CD/c/FILES.BBS", "/CD/NOLIST/DEEP/FILES.BBS",
                           "/CD/.dot/FILES.BBS"}) {
    system.host.AddFile(list, "");
  }
  system.host.AddDirectory("/CD/A/FILES.BBS");  // a directory named like a list is no list
  const TreeWalk walk = WalkAreaTree(system.dos, "\\CD", "FILES.BBS");
  EXPECT_EQ(Paths(walk), (std::vector<std::string>{
                             "\\CD|\\CD|FILES.BBS",
                             "\\CD\\B|B|Files.Bbs",  // no exact spelling: the first in byte order
                             "\\CD\\B\\SUB|B\\SUB|FILES.BBS",
                             "\\CD\\b|b|FILES.BBS",
                             "\\CD\\c|c|FILES.BBS",
                             "\\CD\\NOLIST\\DEEP|NOLIST\\DEEP|FILES.BBS",
                         }));
  EXPECT_TRUE(walk.unreadable.empty());
}

TEST(WalkAreaTreeTest, ARootEndingInASeparatorGetsNoSecondOne) {
  FakeSystem system;
  system.host.AddFile("/CD/X/FILES.BBS", "");
  for (const char* root : {"\\CD\\", "/CD/"}) {
    const TreeWalk walk = WalkAreaTree(system.dos, root, "FILES.BBS");
    ASSERT_EQ(walk.directories.size(), 1u) << root;
    EXPECT_EQ(walk.directories[0].path, std::string(root) + "X") << root;
  }
}

TEST(WalkAreaTreeTest, AnUnreadableDirectoryIsNamedAndItsSubtreeLeftOut) {
  FakeSystem system;
  system.host.AddFile("/CD/A/FILES.BBS", "");
  system.host.AddFile("/CD/A/SUB/FILES.BBS", "");
  system.host.AddFile("/CD/B/FILES.BBS", "");
  system.host.FailOn(FakeHost::Op::kListDirectory, 2, HostError::kAccess);  // /CD/A
  const TreeWalk walk = WalkAreaTree(system.dos, "\\CD", "FILES.BBS");
  EXPECT_EQ(Paths(walk), (std::vector<std::string>{"\\CD\\B|B|FILES.BBS"}));
  EXPECT_EQ(walk.unreadable, (std::vector<std::string>{"\\CD\\A"}));

  const TreeWalk missing = WalkAreaTree(system.dos, "\\NONE", "FILES.BBS");
  EXPECT_TRUE(missing.directories.empty());
  EXPECT_EQ(missing.unreadable, (std::vector<std::string>{"\\NONE"}));
}

TEST(WalkAreaTreeTest, ADirectoryWhosePathPassesTheTextLimitIsLeftOut) {
  FakeSystem system;
  const std::string long_name(236, 'L');  // "\\CD\\" and it and "\\FILES.BBS": 250 characters
  system.host.AddFile("/CD/" + long_name + "/FILES.BBS", "");
  system.host.AddFile("/CD/" + long_name + "/TOOLONG/FILES.BBS", "");
  const TreeWalk walk = WalkAreaTree(system.dos, "\\CD", "FILES.BBS");
  ASSERT_EQ(walk.directories.size(), 1u);
  EXPECT_EQ(walk.directories[0].path.size(), 4 + 236u);
}

// 12 top directories (every third without a list) of 5 each, one with a deeper one; /CD/D4 and
// /CD/D7/s3 cannot be read.
void AddThreadsTree(FakeHost& host) {
  for (int a = 0; a < 12; ++a) {
    const std::string top = "/CD/D" + std::to_string(a);
    if (a % 3 != 0) host.AddFile(top + "/FILES.BBS", "");
    for (int b = 0; b < 5; ++b) {
      const std::string sub = top + "/s" + std::to_string(b);
      host.AddFile(sub + (b == 2 ? "/files.bbs" : "/FILES.BBS"), "");
      if (b == 4) host.AddFile(sub + "/DEEP/FILES.BBS", "");
    }
  }
  host.FailFrom(FakeHost::Op::kListDirectory, "/CD/D4", 1, HostError::kAccess);
  host.FailFrom(FakeHost::Op::kListDirectory, "/CD/D7/s3", 1, HostError::kIo);
}

// Threads list the directories in any order; the walk is the one a single thread makes, also
// where a directory cannot be read.
TEST(WalkAreaTreeTest, ThreadsWalkAsOneThreadDoes) {
  FakeSystem system;
  AddThreadsTree(system.host);
  const TreeWalk one = WalkAreaTree(system.dos, "\\CD", "FILES.BBS", 1);
  EXPECT_EQ(one.directories.size(), 72u);  // 7 top lists and 65 below
  EXPECT_EQ(one.unreadable, (std::vector<std::string>{"\\CD\\D4", "\\CD\\D7\\s3"}));
  for (const int threads : {2, 4, 16}) {
    const TreeWalk many = WalkAreaTree(system.dos, "\\CD", "FILES.BBS", threads);
    EXPECT_EQ(Paths(many), Paths(one)) << threads;
    EXPECT_EQ(many.unreadable, one.unreadable) << threads;
  }
}

// A helper short of memory gives its directory back and stops: the walk is one thread's. Memory
// that runs out on the caller's thread ends the walk as it does without threads.
TEST(WalkAreaTreeTest, AHelperShortOfMemoryLeavesItsDirectoryToTheOthers) {
  FakeSystem system;
  AddThreadsTree(system.host);
  const TreeWalk one = WalkAreaTree(system.dos, "\\CD", "FILES.BBS", 1);
  for (const int nth : {1, 5, 30}) {
    testing::HelperShortOfMemoryHost host(system.host, FakeHost::Op::kListDirectory, nth);
    Dos dos(host);
    const TreeWalk many = WalkAreaTree(dos, "\\CD", "FILES.BBS", 4);
    EXPECT_EQ(Paths(many), Paths(one)) << nth;
    EXPECT_EQ(many.unreadable, one.unreadable) << nth;
  }
}

}  // namespace
}  // namespace orbilex
