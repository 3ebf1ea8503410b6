#include "driver/listing_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver/run_driver.h"
#include "support/fake_run.h"
#include "text/cp437.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

const std::vector<std::string> kOutputs = {"/out/ALL.BBS", "/out/ALL.UTF", "/out/ALL.HTM",
                                           "/out/ALL.JSN"};

// A board of one area with an accented description, every output asked for, and an earlier
// version of each output in place.
struct Board {
  explicit Board(const std::string& extra_config = "") {
    host.AddFile(
        "/ORBILEX.CFG",
        "ALLFNAME /out/ALL.BBS\r\nUTF8FNAME /out/ALL.UTF\r\nHTMLFNAME /out/ALL.HTM\r\n"
        "JSONFNAME /out/ALL.JSN\r\nSHOWBYTESAREA ON\r\nAREAPATH /a\r\nAREANAME Caf\x82\r\n" +
            extra_config);
    host.AddFile("/a/FILES.BBS", "ONE.ZIP     Caf\x82 <b>\r\n            more\r\n");
    host.AddFile("/a/ONE.ZIP", "12345");
    host.SetModified("/a/ONE.ZIP", 1'766'000'000);
    for (const std::string& path : kOutputs) host.AddFile(path, "earlier " + path);
  }
  int Run() {
    return RunUntilExit([&] { RunOrbilex(dos, "ORBILEX.CFG"); });
  }
  bool EarlierOutputsStay() const {
    for (const std::string& path : kOutputs) {
      if (host.Contents(path) != "earlier " + path) return false;
    }
    return true;
  }
  // Whether the console names any further output as written ("HTML page -> ...").
  bool NamesAnOutput() const {
    for (const char* what : {"UTF-8 listing -> ", "HTML page -> ", "JSON document -> "}) {
      if (host.console().find(what) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const std::string& name : host.Names("/out")) {
      if (name.rfind(".orbilex", 0) == 0) found.push_back(name);
    }
    return found;
  }

  FakeHost host;
  Dos dos{host};
};

TEST(ListingFormsTest, OneRunWritesEveryFormFromTheSameScan) {
  Board board;
  board.host.SetEnvironment("SOURCE_DATE_EPOCH", "1766000000");
  EXPECT_EQ(board.Run(), 0);
  // Only the configuration and the list are read, the list by the one scan (and at most once
  // more by a helper's scout reading ahead of it), whatever the number of forms.
  const std::map<std::string, int> opened = board.host.CallsByPath(FakeHost::Op::kOpenRead);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(board.host.Calls(FakeHost::Op::kOpenRead, "/ORBILEX.CFG"), 1);
  EXPECT_GE(board.host.Calls(FakeHost::Op::kOpenRead, "/a/FILES.BBS"), 1);
  EXPECT_LE(board.host.Calls(FakeHost::Op::kOpenRead, "/a/FILES.BBS"), 2);
  const std::string listing = board.host.Contents("/out/ALL.BBS");
  EXPECT_NE(listing.find("ONE.ZIP"), std::string::npos);
  EXPECT_EQ(board.host.Contents("/out/ALL.UTF"), Utf8FromCp437(listing));
  const std::string page = board.host.Contents("/out/ALL.HTM");
  EXPECT_NE(page.find("<td class=\"desc\">Caf\u00E9 &lt;b&gt;<br>more</td>"), std::string::npos);
  const auto json = nlohmann::json::parse(board.host.Contents("/out/ALL.JSN"));
  EXPECT_EQ(json["started"], "2025-12-17T19:33:20Z");
  EXPECT_EQ(json["areas"][0]["title"], "Caf\u00E9");
  EXPECT_EQ(json["areas"][0]["files"][0]["modified"], "2025-12-17T19:33:20Z");
  EXPECT_EQ(json["totals"]["bytes_listed"], 5);
  EXPECT_NE(board.host.console().find("Searching in /a\\FILES.BBS  = 1 files found !\n"
                                      "UTF-8 listing -> /out/ALL.UTF\n"
                                      "HTML page -> /out/ALL.HTM\n"
                                      "JSON document -> /out/ALL.JSN\n"),
            std::string::npos)
      << board.host.console();
  EXPECT_TRUE(board.Temporaries().empty());
}

TEST(ListingFormsTest, TwoOutputsNamingOneFileStopTheRunBeforeAnythingIsWritten) {
  struct Case {
    std::string config;  // added after the board's own lines: a later line wins
    std::string path;    // named on the console
  };
  const Case cases[] = {
      {"HTMLFNAME /out/all.bbs\r\n", "/out/all.bbs"},
      {"JSONFNAME /OUT/ALL.UTF\r\n", "/OUT/ALL.UTF"},
      {"UTF8FNAME /out/./ALL.HTM\r\n", "/out/ALL.HTM"},  // the later of the two is named
      {"JSONFNAME /out/../out/ALL.BBS\r\n", "/out/../out/ALL.BBS"},
  };
  for (const Case& c : cases) {
    Board board(c.config);
    EXPECT_EQ(board.Run(), 1) << c.config;
    const std::string& console = board.host.console();
    EXPECT_NE(console.find("\nTwo outputs name the same file : " + c.path + "\n"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("header"), std::string::npos) << console;  // stopped before it
    EXPECT_TRUE(board.EarlierOutputsStay());
    EXPECT_TRUE(board.Temporaries().empty());
    EXPECT_EQ(board.host.Calls(FakeHost::Op::kCreateTemp), 0);
  }
}

// Each output's write failing is the fatal stop 101; every output keeps its earlier version and
// no temporary file is left, whichever output failed; and the console names none as written.
TEST(ListingFormsTest, AFailedWriteOfAnyOutputKeepsEveryEarlierOutput) {
  Board counting;
  ASSERT_EQ(counting.Run(), 0);
  const int writes = counting.host.Calls(FakeHost::Op::kWrite);
  ASSERT_GE(writes, 4);
  for (int n = 1; n <= writes; ++n) {
    Board board;
    board.host.FailOn(FakeHost::Op::kWrite, n, HostError::kNoSpace);
    EXPECT_EQ(board.Run(), 101) << n;
    EXPECT_NE(board.host.console().find("Fatal error 101 : write failed -> /out/ALL."),
              std::string::npos)
        << board.host.console();
    EXPECT_TRUE(board.EarlierOutputsStay()) << n;
    EXPECT_TRUE(board.Temporaries().empty()) << n;
    EXPECT_EQ(board.host.OpenHandles(), 0u) << n;
    EXPECT_FALSE(board.NamesAnOutput()) << board.host.console();
  }
  for (const FakeHost::Op op : {FakeHost::Op::kCreateTemp, FakeHost::Op::kSync}) {
    for (int n = 1; n <= 4; ++n) {
      Board board;
      board.host.FailOn(op, n, HostError::kNoSpace);
      EXPECT_NE(board.Run(), 0) << n;
      EXPECT_TRUE(board.EarlierOutputsStay()) << n;
      EXPECT_TRUE(board.Temporaries().empty()) << n;
      EXPECT_FALSE(board.NamesAnOutput()) << board.host.console();
    }
  }
}

// Outputs formatted on threads of their own fail as those formatted on the writer's thread: the
// same status at the same point of the console (within the same area's line), whichever write
// fails, on a board whose page and document pass the write buffer several times. Which of the
// two outputs meets the n-th write may differ, as their chunks reach the file in their own time.
TEST(ListingFormsTest, FormattingThreadsFailWhereTheWritersThreadWould) {
  const auto run = [](const char* threads, int failing_write) {
    FakeHost host;
    std::string config =
        "ALLFNAME /out/ALL.BBS\r\nHTMLFNAME /out/ALL.HTM\r\nJSONFNAME /out/ALL.JSN\r\n";
    for (int area = 1; area <= 3; ++area) {
      const std::string dir = "/a" + std::to_string(area);
      config += "AREAPATH " + dir + "\r\n";
      std::string list;
      for (int f = 0; f < 2500; ++f) {
        const std::string name = "F" + std::to_string(f) + ".ZIP";
        host.AddSizedFile(dir + "/" + name, 1000);
        list += name + std::string(13 - name.size(), ' ') + std::string(200, 'd') + "\r\n";
      }
      host.AddFile(dir + "/FILES.BBS", list);
    }
    host.AddFile("/ORBILEX.CFG", config);
    host.AddDirectory("/out");
    host.SetEnvironment("ORBILEX_THREADS", threads);
    if (failing_write > 0) host.FailOn(FakeHost::Op::kWrite, failing_write, HostError::kNoSpace);
    Dos dos(host);
    const int status = RunUntilExit([&] { RunOrbilex(dos, "ORBILEX.CFG"); });
    return std::make_pair(status, host.console());
  };
  const auto [status, console] = run("1", 0);
  ASSERT_EQ(status, 0);
  for (int n = 1; n <= 8; ++n) {
    const auto one = run("1", n);
    const auto threaded = run("4", n);
    const auto without_name = [](const std::string& text) {
      return text.substr(0, text.rfind("/out/ALL."));
    };
    EXPECT_EQ(threaded.first, one.first) << n;
    EXPECT_EQ(without_name(threaded.second), without_name(one.second)) << n;
  }
}

TEST(ListingFormsTest, AnOutputThatCannotBeReplacedEndsTheRunLikeTheListing) {
  Board board;
  board.host.Remove("/out/ALL.HTM");
  board.host.AddDirectory("/out/ALL.HTM");
  EXPECT_EQ(board.Run(), 5);
  EXPECT_NE(board.host.console().find("Error : Access denied -> /out/ALL.HTM\n"),
            std::string::npos);
  EXPECT_EQ(board.host.Contents("/out/ALL.BBS"), "earlier /out/ALL.BBS");
  EXPECT_TRUE(board.Temporaries().empty());
}

}  // namespace
}  // namespace orbilex
