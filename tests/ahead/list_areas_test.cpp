#include "ahead/list_areas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ahead/area_pool.h"
#include "ahead/budget_host.h"
#include "ahead/prepared_scan.h"
#include "host/forwarding_host.h"
#include "scan/area_listing.h"
#include "scan/list_area.h"
#include "support/fake_run.h"
#include "support/recording_sink.h"
#include "support/run_outcome.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::Outcome;
using testing::RunUntilExit;

// Every event an output gets, one text each.
class RecordingSink final : public testing::RecordingSinkBase {
 public:
  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea& area) override {
    Record("area " + std::to_string(area.number) + " " + area.list_path.str() + " error " +
           std::to_string(area.open_error));
  }
  void EndRun() override {}

  std::string events;

 private:
  void Record(std::string event) override { events += event + "\n"; }
};

// A board of several areas: found, missing and continued files, lists longer than a chunk, an
// area without a list, an empty list, a Ctrl-Z, one directory shared by two areas, a list
// that is no file.
void MakeBoard(FakeHost& host, AreaTable& areas) {
  areas.Prepare();
  const auto add_area = [&](const std::string& dir) {
    areas.AddPath(dir);
    areas.AddName("Area " + dir);
  };
  host.AddSizedFile("/a/ONE.ZIP", 10);
  host.AddSizedFile("/a/two.zip", 20);
  host.AddFile("/a/FILES.BBS",
               "   \r\none.zip     /t  first\r\n            more\r\nGONE.ZIP    x\r\n"
               "            hidden\r\nTWO.ZIP     second\r\n");
  add_area("/a");
  add_area("/nowhere");
  std::string big;
  for (int i = 0; i < 1500; ++i) {
    const std::string name = "F" + std::to_string(i) + ".ZIP";
    if (i % 3 != 0) host.AddSizedFile("/big/" + name, 100 + i);
    big += name + std::string(12 - name.size(), ' ') + " file " + std::to_string(i) + "\r\n";
    if (i % 5 == 0) big += "             continued " + std::to_string(i) + "\r\n";
    if (i % 100 == 0) big += "\r\n\r\n   \r\n";  // skipped lines in a row, kept as one
  }
  host.AddFile("/big/FILES.BBS", big);
  add_area("/big");
  host.AddFile("/empty/FILES.BBS", "");
  add_area("/empty");
  host.AddSizedFile("/z/A.ZIP", 5);
  host.AddFile("/z/FILES.BBS",
               "A.ZIP       before\r\n\x1a"
               "A.ZIP       after\r\n");
  add_area("/z");
  add_area("/a");
  host.AddDirectory("/odd");
  host.AddOther("/odd/FILES.BBS");
  add_area("/odd");
}

// One run of every area of the board with the given number of threads; prepare may plan faults.
Outcome RunBoard(const std::string& threads, const std::function<void(FakeHost&)>& prepare = {}) {
  FakeSystem fake;
  AreaTable areas;
  MakeBoard(fake.host, areas);
  fake.host.SetEnvironment("ORBILEX_THREADS", threads);
  if (prepare) prepare(fake.host);
  RecordingSink sink;
  Outcome outcome;
  const Settings settings;         // the pool keeps a reference to it
  std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
  outcome.status =
      RunUntilExit(fake.dos, [&] { ListAreas(fake.dos, sink, settings, areas, pool); });
  outcome.console = fake.host.console();
  outcome.events = sink.events;
  return outcome;
}

// Helpers as on a real host: scouts and stats ahead of the lookups included where more helpers
// than areas are left.
TEST(ListAreasTest, HelperThreadsGiveWhatOneThreadGives) {
  const Outcome one = RunBoard("1");
  ASSERT_EQ(one.status, kReturned);
  EXPECT_NE(one.events.find("entry F1499.ZIP 1599 [file 1499]"), std::string::npos);
  for (const char* threads : {"2", "4", "8", "16"}) {
    for (int round = 0; round < 3; ++round)
      EXPECT_EQ(RunBoard(threads), one) << threads << " threads";
  }
}

// A path that fails ends every run with helper threads alike, whichever threads make the calls
// on the other paths: each area's list failing to open, at a read or at its close, its directory
// resolved or listed, a file looked up. A count beyond the first is used only where one area's
// reading alone calls on the path (area 1 and area 6 share /a and read it at the same time). One
// thread meets the same failures, except for stats: helpers stat each list once more, to tell a
// FIFO.
TEST(ListAreasTest, EachFaultEndsEveryRunWithHelpersAlike) {
  using Op = FakeHost::Op;
  struct Fault {
    Op op;
    const char* path;
    int nth;
  };
  const Fault faults[] = {
      {Op::kOpenRead, "/a/FILES.BBS", 1},
      {Op::kOpenRead, "/big/FILES.BBS", 1},
      {Op::kOpenRead, "/empty/FILES.BBS", 1},
      {Op::kOpenRead, "/z/FILES.BBS", 1},
      {Op::kOpenRead, "/odd/FILES.BBS", 1},
      {Op::kRead, "/a/FILES.BBS", 1},
      {Op::kRead, "/a/FILES.BBS", 2},
      {Op::kRead, "/big/FILES.BBS", 1},
      {Op::kRead, "/big/FILES.BBS", 2},
      {Op::kRead, "/empty/FILES.BBS", 1},
      {Op::kRead, "/z/FILES.BBS", 1},
      {Op::kClose, "/a/FILES.BBS", 1},
      {Op::kClose, "/big/FILES.BBS", 1},
      {Op::kClose, "/empty/FILES.BBS", 1},
      {Op::kClose, "/z/FILES.BBS", 1},
      {Op::kStat, "/a", 1},
      {Op::kStat, "/a/FILES.BBS", 1},
      {Op::kStat, "/a/ONE.ZIP", 1},
      {Op::kStat, "/a/two.zip", 1},
      {Op::kStat, "/nowhere", 1},
      {Op::kStat, "/nowhere", 2},
      {Op::kStat, "/big", 1},
      {Op::kStat, "/big", 2},
      {Op::kStat, "/big/FILES.BBS", 1},
      {Op::kStat, "/big/FILES.BBS", 2},
      {Op::kStat, "/big/F4.ZIP", 1},
      {Op::kStat, "/big/F1499.ZIP", 1},
      {Op::kStat, "/z/A.ZIP", 1},
      {Op::kListDirectory, "/a", 1},
      {Op::kListDirectory, "/", 1},
      {Op::kListDirectory, "/big", 1},
      {Op::kListDirectory, "/z", 1},
      {Op::kListDirectory, "/odd", 1},
  };
  const Outcome clean = RunBoard("4");
  std::map<Op, int> changed;
  for (const Fault& f : faults) {
    const auto fault = [&](FakeHost& host) {
      host.FailFrom(f.op, f.path, f.nth, HostError::kAccess);
    };
    const std::string what = "operation " + std::to_string(static_cast<int>(f.op)) + " on " +
                             f.path + " from call " + std::to_string(f.nth);
    const Outcome first = RunBoard("4", fault);
    if (first != clean) ++changed[f.op];
    EXPECT_EQ(RunBoard("3", fault), first) << what;
    EXPECT_EQ(RunBoard("8", fault), first) << what;
    if (f.op != Op::kStat) {
      EXPECT_EQ(RunBoard("1", fault), first) << what;
    }
  }
  for (const Op op : {Op::kOpenRead, Op::kRead, Op::kStat, Op::kListDirectory, Op::kClose}) {
    EXPECT_GT(changed[op], 0) << "operation " << static_cast<int>(op)
                              << ": no fault made a difference";
  }
}

// A host on which one directory cannot be listed.
class UnlistableHost final : public ForwardingHost {
 public:
  UnlistableHost(FakeHost& fake, std::string path, HostError error)
      : ForwardingHost(fake), path_(std::move(path)), error_(error) {}
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    return path == path_ ? error_ : ForwardingHost::ListDirectory(path, entries);
  }

 private:
  std::string path_;
  HostError error_;
};

// An area whose list names files but whose directory is missing or cannot be listed is said on a
// line after its count, with the DOS message of the directory's failure; its count stays. A
// list that names no file makes no lookup and says nothing. One thread or many, alike.
// Areas below a directory that the configuration spells in other capitals than the disk: each
// helper finds it once for all the areas it reads, not once per area, and the helpers still
// give what one thread gives.
TEST(ListAreasTest, HelpersFindADirectoryInOtherCapitalsOnceForTheirAreas) {
  const auto run = [](const char* threads, int& failing_lookups) {
    FakeSystem fake;
    fake.host.SetEnvironment("ORBILEX_DRIVE_C", "/bbs");
    fake.host.SetEnvironment("ORBILEX_THREADS", threads);
    AreaTable areas;
    areas.Prepare();
    for (int i = 0; i < 60; ++i) {
      const std::string dir = "/bbs/files/a" + std::to_string(i);
      fake.host.AddSizedFile(dir + "/F.ZIP", 10 + i);
      fake.host.AddFile(dir + "/FILES.BBS", "F.ZIP       one\r\n");
      areas.AddPath("C:\\FILES\\a" + std::to_string(i));
      areas.AddName("Area " + std::to_string(i));
    }
    RecordingSink sink;
    const Settings settings;
    std::unique_ptr<AreaPool> pool;
    EXPECT_EQ(RunUntilExit(fake.dos, [&] { ListAreas(fake.dos, sink, settings, areas, pool); }),
              kReturned);
    failing_lookups = fake.host.Calls(FakeHost::Op::kStat, "/bbs/FILES");
    return sink.events;
  };
  int one_thread_lookups = 0;
  const std::string one = run("1", one_thread_lookups);
  EXPECT_EQ(one_thread_lookups, 1);
  int lookups = 0;
  EXPECT_EQ(run("4", lookups), one);
  // The writer and each helper once, and a scout of each of the last areas.
  EXPECT_LE(lookups, 1 + 4 + 4);
}

TEST(ListAreasTest, ADirectoryThatCannotBeListedIsSaidAfterTheCount) {
  struct Case {
    HostError error;
    const char* said;
  };
  const Case cases[] = {
      {HostError::kAccess, "Warning : Access denied -> /locked"},
      {HostError::kNotFound, "Warning : Path not found -> /locked"},
      {HostError::kIo, "Warning : DOS error 31 -> /locked"},
  };
  for (const Case& c : cases) {
    for (const char* threads : {"1", "4"}) {
      FakeHost fake;
      UnlistableHost host(fake, "/locked", c.error);
      Dos dos(host);
      AreaTable areas;
      areas.Prepare();
      fake.AddSizedFile("/locked/A.ZIP", 1);
      fake.AddFile("/lists/locked.bbs", "A.ZIP  one\r\n");
      fake.AddFile("/lists/none.bbs", "   no name here\r\n");
      fake.AddSizedFile("/ok/B.ZIP", 2);
      fake.AddFile("/ok/FILES.BBS", "B.ZIP  two\r\n");
      for (const char* dir : {"/locked", "/ok", "/locked", "/gone/away"}) {
        areas.AddPath(dir);
        areas.AddName(dir);
      }
      areas.Slot(1).ListPath = "/lists/locked.bbs";
      areas.Slot(3).ListPath = "/lists/none.bbs";
      areas.Slot(4).ListPath = "/lists/locked.bbs";
      fake.SetEnvironment("ORBILEX_THREADS", threads);
      RecordingSink sink;
      const Settings settings;         // the pool keeps a reference to it
      std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
      const int status = RunUntilExit(dos, [&] { ListAreas(dos, sink, settings, areas, pool); });
      EXPECT_EQ(status, kReturned);
      EXPECT_EQ(fake.console(), "\nSearching in /lists/locked.bbs  = 0 files found !\n" +
                                    std::string(c.said) +
                                    "\n\nSearching in /ok\\FILES.BBS  = 1 files found !"
                                    "\nSearching in /lists/none.bbs  = 0 files found !"
                                    "\nSearching in /lists/locked.bbs  = 0 files found !"
                                    "\nWarning : Path not found -> /gone/away\n")
          << threads << " threads";
    }
  }
}

// With room for hardly anything, helpers ahead give their directories back and wait: the run
// still ends, with the same bytes, the directories read again.
TEST(ListAreasTest, HelpersThatFindNoRoomWaitAndGiveTheSameBytes) {
  const Outcome one = RunBoard("1");
  for (const std::size_t budget : {std::size_t{1}, std::size_t{4096}, std::size_t{200'000}}) {
    FakeSystem fake;
    AreaTable areas;
    MakeBoard(fake.host, areas);
    RecordingSink sink;
    Outcome outcome;
    const Settings settings;  // the pool and the scans keep a reference to it
    outcome.status = RunUntilExit(fake.dos, [&] {
      AreaPool pool(fake.host, settings, areas, 4, budget);
      for (int k = 1; k <= areas.AreaCount() && !fake.dos.Stopped(); ++k) {
        PreparedScan scan(fake.dos, pool, settings, areas, k);
        ListArea(fake.dos, sink, scan);
      }
    });
    outcome.console = fake.host.console();
    outcome.events = sink.events;
    EXPECT_EQ(outcome, one) << "budget " << budget;
  }
}

// A host that tells how directories were listed: those read whole (the area being written's)
// and those read up to a number of entries (a helper's ahead), and how many were read at once.
class ListingHost final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    const int now = ++listing_;
    int most = most_whole_;
    while (now > most && !most_whole_.compare_exchange_weak(most, now)) {
    }
    const HostError error = ForwardingHost::ListDirectory(path, entries);
    --listing_;
    return error;
  }
  HostError ListDirectoryUpTo(const std::string& path, std::size_t most,
                              std::vector<DirEntry>& entries, bool& more,
                              DirExtent& extent) override {
    std::size_t largest = largest_step_;
    while (most > largest && !largest_step_.compare_exchange_weak(largest, most)) {
    }
    ForwardingHost::ListDirectory(path, entries);
    more = entries.size() > most;
    if (more) {
      extent = DirExtent::Of(entries);
      entries.clear();
    }
    return HostError::kNone;
  }

  std::atomic<int> listing_ = 0;
  std::atomic<int> most_whole_ = 0;
  std::atomic<std::size_t> largest_step_ = 0;
};

// Areas over one directory larger than the memory (a board of one huge upload directory): a
// helper ahead asks for the room before it reads a directory and never reads more entries than
// fit in it; the directory is read whole only for the area being written, one area at a time,
// as one thread reads it. The bytes are those of one thread.
TEST(ListAreasTest, AHelperAheadReadsNoMoreOfADirectoryThanItsRoom) {
  const auto make_board = [](FakeHost& host, AreaTable& areas) {
    areas.Prepare();
    std::string list;
    for (int i = 0; i < 6000; ++i) {
      const std::string name = "F" + std::to_string(i) + ".ZIP";
      host.AddSizedFile("/huge/" + name, 10 + i);
      if (i % 7 == 0) list += name + std::string(12 - name.size(), ' ') + " file\r\n";
    }
    host.AddFile("/huge/FILES.BBS", list);
    for (int k = 0; k < 6; ++k) {
      areas.AddPath("/huge");
      areas.AddName("Area " + std::to_string(k));
    }
  };
  const auto run = [&](int helpers, std::size_t budget) {
    FakeHost fake;
    ListingHost host(fake);
    Dos dos(host);
    AreaTable areas;
    make_board(fake, areas);
    RecordingSink sink;
    Outcome outcome;
    const Settings settings;
    outcome.status = RunUntilExit([&] {
      if (helpers == 0) {
        for (int k = 1; k <= areas.AreaCount(); ++k)
          WriteAreaListing(dos, sink, settings, areas, k);
        return;
      }
      AreaPool pool(host, settings, areas, helpers, budget);
      for (int k = 1; k <= areas.AreaCount(); ++k) {
        PreparedScan scan(dos, pool, settings, areas, k);
        ListArea(dos, sink, scan);
      }
    });
    outcome.console = fake.console();
    outcome.events = sink.events;
    if (helpers > 0) {
      EXPECT_LE(host.most_whole_.load(), 1) << "directories read whole at once";
      EXPECT_LE(BudgetHost::RoomFor({host.largest_step_.load(), 0}), budget)
          << "a listing ahead beyond the memory";
    }
    return outcome;
  };
  const Outcome one = run(0, 0);
  ASSERT_EQ(one.status, kReturned);
  for (const std::size_t budget : {std::size_t{64} * 1024, std::size_t{300} * 1024}) {
    for (const int helpers : {2, 8}) {
      EXPECT_EQ(run(helpers, budget), one) << helpers << " helpers, budget " << budget;
    }
  }
}

// The stat that hangs: an area's directory resolved, its list resolved, a file looked up.
TEST(ListAreasTest, ABreakEndsTheRunWithoutWaitingForAHelperStuckInALookUp) {
  for (const char* path : {"/a", "/big/FILES.BBS", "/a/ONE.ZIP", "/big/F40.ZIP"}) {
    FakeSystem fake;
    AreaTable areas;
    MakeBoard(fake.host, areas);
    fake.host.SetEnvironment("ORBILEX_THREADS", "4");
    fake.host.StallStatAndBreak(path, 1);
    RecordingSink sink;
    const Settings settings;         // the pool keeps a reference to it
    std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
    EXPECT_EQ(RunUntilExit(fake.dos, [&] { ListAreas(fake.dos, sink, settings, areas, pool); }),
              255);
    EXPECT_TRUE(fake.host.ExitedWhileStalled()) << path;
  }
}

}  // namespace
}  // namespace orbilex
