#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/host-fake.h"

namespace orbilex {
namespace {

using Op = FakeHost::Op;

// Opens path, reads it to its end one byte at a time and closes it: the error of each call, in
// order ("open", then "read" per byte and at the end, then "close"), as a word each.
std::vector<std::string> ReadThrough(FakeHost& host, const std::string& path) {
  const auto word = [](const char* call, HostError error) {
    return std::string(call) + (error == HostError::kNone ? "" : "!");
  };
  std::vector<std::string> calls;
  FileHandle handle = 0;
  const HostError opened = host.OpenRead(path, handle);
  calls.push_back(word("open", opened));
  if (opened != HostError::kNone) return calls;
  for (;;) {
    char byte = 0;
    std::size_t got = 0;
    const HostError read = host.Read(handle, &byte, 1, got);
    calls.push_back(word("read", read));
    if (read != HostError::kNone || got == 0) break;
  }
  calls.push_back(word("close", host.Close(handle)));
  return calls;
}

using Calls = std::vector<std::string>;

// A path breaks from its n-th call on; calls on an open file count through each open; other
// paths and the count over every path go on as they were.
TEST(FakeHostTest, APathFailsFromItsNthCallOn) {
  struct Case {
    const char* name;
    Op op;
    const char* path;
    int nth;
    Calls first, second;  // two readings of /d/AB, one after the other
  };
  const Calls whole = {"open", "read", "read", "read", "close"};
  const Case cases[] = {
      {"another operation", Op::kStat, "/d/AB", 1, whole, whole},
      {"open from the first", Op::kOpenRead, "/d/AB", 1, {"open!"}, {"open!"}},
      {"open from the second", Op::kOpenRead, "/d/AB", 2, whole, {"open!"}},
      {"spelled otherwise", Op::kOpenRead, "/d/./x/../AB", 2, whole, {"open!"}},
      {"each open's second read",
       Op::kRead,
       "/d/AB",
       2,
       {"open", "read", "read!", "close"},
       {"open", "read", "read!", "close"}},
      {"each open's close",
       Op::kClose,
       "/d/AB",
       1,
       {"open", "read", "read", "read", "close!"},
       {"open", "read", "read", "read", "close!"}},
  };
  for (const Case& c : cases) {
    FakeHost host;
    host.AddFile("/d/AB", "ab");
    host.AddFile("/d/CD", "cd");
    ReadThrough(host, "/d/CD");  // calls on another path count on it alone
    host.FailFrom(c.op, c.path, c.nth, HostError::kIo);
    EXPECT_EQ(ReadThrough(host, "/d/AB"), c.first) << c.name;
    EXPECT_EQ(ReadThrough(host, "/d/AB"), c.second) << c.name;
    EXPECT_EQ(ReadThrough(host, "/d/CD"), whole) << c.name;
    EXPECT_EQ(host.Calls(Op::kOpenRead, "/d/CD"), 2) << c.name;
    EXPECT_EQ(host.OpenHandles(), 0u) << c.name;
  }
}

TEST(FakeHostTest, CallsAreCountedPerPathAndOverAll) {
  FakeHost host;
  host.AddFile("/d/AB", "ab");
  host.AddDirectory("/e");
  ReadThrough(host, "/d/AB");
  ReadThrough(host, "/d/AB");
  host.Stat("/e");
  host.Stat("/nowhere");
  host.ConsoleWrite("x");
  EXPECT_EQ(host.Calls(Op::kRead), 6);
  EXPECT_EQ(host.Calls(Op::kRead, "/d/AB"), 6);
  EXPECT_EQ(host.Calls(Op::kOpenRead, "/d//AB"), 2);
  EXPECT_EQ(host.Calls(Op::kConsoleWrite, ""), 1);
  EXPECT_EQ(host.CallsByPath(Op::kStat), (std::map<std::string, int>{{"/e", 1}, {"/nowhere", 1}}));
  // The count over every path fails its n-th call whatever the path.
  host.FailOn(Op::kStat, 2, HostError::kAccess);
  EXPECT_EQ(host.Stat("/e").error, HostError::kNone);
  EXPECT_EQ(host.Stat("/e").error, HostError::kAccess);
  EXPECT_EQ(host.Stat("/e").error, HostError::kNone);
}

// Calls on one path from one thread meet the failure at the same call however many calls other
// threads make at the same time on other paths.
TEST(FakeHostTest, APathsCountIsTheSameWhateverOtherThreadsDo) {
  for (int round = 0; round < 20; ++round) {
    FakeHost host;
    host.AddDirectory("/mine");
    host.AddDirectory("/theirs");
    host.FailFrom(Op::kStat, "/mine", 50, HostError::kIo);
    std::vector<std::thread> others;
    for (int t = 0; t < 4; ++t) {
      others.emplace_back([&host] {
        for (int i = 0; i < 200; ++i) host.Stat("/theirs");
      });
    }
    int first_failure = 0;
    for (int i = 1; i <= 100 && first_failure == 0; ++i) {
      if (host.Stat("/mine").error != HostError::kNone) first_failure = i;
    }
    for (std::thread& other : others) other.join();
    EXPECT_EQ(first_failure, 50) << "round " << round;
    EXPECT_EQ(host.Stat("/theirs").error, HostError::kNone);
  }
}

}  // namespace
}  // namespace orbilex
