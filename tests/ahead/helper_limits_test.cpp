// The helper threads under pressure: racing helpers at the board's end, a scout stuck after the
// real reading, helpers short of descriptors or memory. Each run gives what one thread gives.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>

#include "ahead/area_pool.h"
#include "ahead/list_areas.h"
#include "host/forwarding_host.h"
#include "host/host-fake.h"
#include "support/fake_run.h"
#include "support/helper_short_of_memory.h"
#include "support/recording_sink.h"
#include "support/run_outcome.h"

namespace orbilex {
namespace {

using testing::HelperShortOfMemoryHost;
using testing::kReturned;
using testing::Outcome;
using testing::RunUntilExit;

class RecordingSink final : public testing::RecordingSinkBase {
 public:
  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea& area) override {
    Record("area " + std::to_string(area.number) + " error " + std::to_string(area.open_error));
  }
  void EndRun() override {}
  std::string events;

 private:
  void Record(std::string event) override { events += event + "\n"; }
};

// A board of `count` areas /a1, /a2, ..., each listing `files` files (every third one missing,
// some with a continuation line) in a directory that gives no sizes, so lookups stat each file
// and scouts ask for stats ahead.
void MakeBoard(FakeHost& host, AreaTable& areas, int count, int files) {
  areas.Prepare();
  for (int a = 1; a <= count; ++a) {
    const std::string dir = "/a" + std::to_string(a);
    std::string list;
    for (int i = 0; i < files; ++i) {
      const std::string name = "F" + std::to_string(i) + ".ZIP";
      if (i % 3 != 0) host.AddFile(dir + "/" + name, std::string(static_cast<std::size_t>(i), 'x'));
      list += name + std::string(12 - name.size(), ' ') + " file " + std::to_string(i) + "\r\n";
      if (i % 4 == 0) list += "             more " + std::to_string(i) + "\r\n";
    }
    host.AddFile(dir + "/FILES.BBS", list);
    areas.AddPath(dir);
    areas.AddName("Area " + dir);
  }
}

Outcome RunBoard(FakeHost& fake, Host& host, const AreaTable& areas, const std::string& threads) {
  fake.SetEnvironment("ORBILEX_THREADS", threads);
  Dos dos(host);
  RecordingSink sink;
  const Settings settings;
  Outcome outcome;
  std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
  outcome.status = RunUntilExit(dos, [&] { ListAreas(dos, sink, settings, areas, pool); });
  outcome.console = fake.console();
  outcome.events = sink.events;
  return outcome;
}

Outcome OneThread(int count, int files) {
  FakeHost fake;
  AreaTable areas;
  MakeBoard(fake, areas, count, files);
  return RunBoard(fake, fake, areas, "1");
}

// Every path the helpers reach, to tell an area beyond the board's last.
class PathsHost final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    Note(path);
    return ForwardingHost::OpenRead(path, handle);
  }
  PathInfo Stat(const std::string& path) override {
    Note(path);
    return ForwardingHost::Stat(path);
  }
  std::set<std::string> Outside() {
    const std::lock_guard lock(mutex_);
    return outside_;
  }

 private:
  void Note(const std::string& path) {
    if (path.rfind("/a", 0) == 0) return;
    const std::lock_guard lock(mutex_);
    outside_.insert(path);
  }
  std::mutex mutex_;
  std::set<std::string> outside_;
};

// Near the board's end many helpers wait for stats; one whose wait ends on stats another helper
// took already must not take an area beyond the last.
TEST(HelperLimitsTest, NoHelperTakesAnAreaBeyondTheLast) {
  const Outcome one = OneThread(12, 30);
  for (int round = 0; round < 40; ++round) {
    FakeHost fake;
    PathsHost host(fake);
    AreaTable areas;
    MakeBoard(fake, areas, 12, 30);
    EXPECT_EQ(RunBoard(fake, host, areas, "64"), one);
    EXPECT_EQ(host.Outside(), std::set<std::string>{}) << "round " << round;
  }
}

// The second open of area 1's list is the scout's: it hangs as on a dead share. A break is asked
// for once the writer is done with the area (Done), so only the pool's end can see it. The call
// returns once the run has ended, or after a while, so that a run that waits for it ends too.
class StuckScoutHost final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    if (path == "/a1/FILES.BBS") {
      std::unique_lock lock(mutex_);
      if (++opens_ == 2) {
        stalled_ = true;
        released_.wait_for(lock, std::chrono::seconds(5), [&] { return exited_; });
      }
    }
    return ForwardingHost::OpenRead(path, handle);
  }
  bool BreakRequested() override {
    const std::lock_guard lock(mutex_);
    return stalled_ && done_;
  }
  [[noreturn]] void Exit(int status) override {
    {
      const std::lock_guard lock(mutex_);
      exited_ = true;
    }
    released_.notify_all();
    ForwardingHost::Exit(status);
  }
  void Done() {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  bool Stalled() {
    const std::lock_guard lock(mutex_);
    return stalled_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  int opens_ = 0;
  bool stalled_ = false;
  bool done_ = false;
  bool exited_ = false;
};

class DoneSink final : public testing::RecordingSinkBase {
 public:
  explicit DoneSink(StuckScoutHost& host) : host_(host) {}
  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea&) override {}
  void EndArea(const ScannedArea&, const AreaTotals&) override { host_.Done(); }
  void EndRun() override {}

 private:
  void Record(std::string) override {}
  StuckScoutHost& host_;
};

// After the last area the pool's end waits for its helpers as every other wait does, taking a
// break between short steps: a helper stuck in a call does not keep the run from ending.
TEST(HelperLimitsTest, ABreakEndsTheRunWhileAScoutIsStuckAfterTheLastArea) {
  int stalled = 0;
  for (int round = 0; round < 5; ++round) {
    FakeHost fake;
    StuckScoutHost host(fake);
    AreaTable areas;
    MakeBoard(fake, areas, 1, 3000);  // long enough for its scout to start
    fake.SetEnvironment("ORBILEX_THREADS", "4");
    Dos dos(host);
    DoneSink sink(host);
    const Settings settings;
    std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
    const int status = RunUntilExit(dos, [&] { ListAreas(dos, sink, settings, areas, pool); });
    if (host.Stalled()) {
      ++stalled;
      EXPECT_EQ(status, 255) << "round " << round;
    }
  }
  EXPECT_GT(stalled, 0);
}

// A host of few descriptors, as under ulimit -n: an open list holds one, a directory holds one
// while it is listed (here: a listing needs one free).
class FewDescriptorsHost final : public ForwardingHost {
 public:
  FewDescriptorsHost(Host& inner, int most) : ForwardingHost(inner), most_(most) {}
  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    {
      const std::lock_guard lock(mutex_);
      if (open_ >= most_) return HostError::kTooManyFiles;
      ++open_;
    }
    const HostError error = ForwardingHost::OpenRead(path, handle);
    if (error != HostError::kNone) Closed();
    return error;
  }
  HostError Close(FileHandle handle) override {
    Closed();
    return ForwardingHost::Close(handle);
  }
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    {
      const std::lock_guard lock(mutex_);
      if (open_ >= most_) return HostError::kTooManyFiles;
    }
    return ForwardingHost::ListDirectory(path, entries);
  }

 private:
  void Closed() {
    const std::lock_guard lock(mutex_);
    --open_;
  }
  const int most_;
  std::mutex mutex_;
  int open_ = 0;
};

// One thread needs one list open and a descriptor for a directory: with two descriptors every
// thread count lists every file; helpers that find none give their areas back.
TEST(HelperLimitsTest, HelpersShortOfDescriptorsGiveTheSameResult) {
  const Outcome one = OneThread(10, 40);
  for (const char* threads : {"2", "8", "64"}) {
    for (int round = 0; round < 3; ++round) {
      FakeHost fake;
      FewDescriptorsHost host(fake, 2);
      AreaTable areas;
      MakeBoard(fake, areas, 10, 40);
      EXPECT_EQ(RunBoard(fake, host, areas, threads), one) << threads << " threads";
    }
  }
}

// The area goes back to the writer from the lines the helper handed over, whether that was none
// (the listing of its directory) or part of the list (a stat deep in it).
TEST(HelperLimitsTest, AHelperOutOfMemoryGivesItsAreaBack) {
  const Outcome one = OneThread(6, 1500);
  for (const auto& [op, nth] : {std::pair{FakeHost::Op::kListDirectory, 1},
                                {FakeHost::Op::kListDirectory, 4},
                                {FakeHost::Op::kStat, 1},
                                {FakeHost::Op::kStat, 900},
                                {FakeHost::Op::kStat, 3000}}) {
    for (const char* threads : {"2", "8"}) {
      FakeHost fake;
      HelperShortOfMemoryHost host(fake, op, nth);
      AreaTable areas;
      MakeBoard(fake, areas, 6, 1500);
      EXPECT_EQ(RunBoard(fake, host, areas, threads), one)
          << threads << " threads, call " << nth << " of " << static_cast<int>(op);
    }
  }
}

}  // namespace
}  // namespace orbilex
