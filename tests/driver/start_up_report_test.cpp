/*
 * Runs the whole driver on a fake system that has no configuration file and compares what the
 * console then holds. ReportWith sets the free disk space and memory, lets the run end with status
 * 2 and gives back the console text; the tests match the full report or the single line where a
 * figure or verdict changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/run_driver.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

// The run ends when it finds no configuration file, after the whole start-up report.
std::string ReportWith(std::int64_t free_disk, std::int64_t free_memory) {
  FakeSystem fake;
  fake.host.SetFreeDiskSpace(free_disk);
  fake.host.SetFreeMemory(free_memory);
  EXPECT_EQ(RunUntilExit([&] { RunOrbilex(fake.dos, fake.configuration); }), 2);
  return fake.host.console();
}

TEST(StartUpReportTest, TheWholeReport) {
  EXPECT_EQ(ReportWith(20'480'000, 4'096'000),
            "Orbilex - ALLFILES Generator - v1.2\n"
            "By the Orbilex developers - December 2026\n"
            "-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-\n"
            "\n"
            "\n"
            "Memory available to fill : 4000 KBytes\n"
            "HardDrive free space :20000 Kbytes free  -> Its good enough...\n"
            "\n"
            "Ignition...\n"
            "\n"
            "Reading configuration file...\n"
            "\n"
            "Error : File not found -> ORBILEX.CFG\n");
}

TEST(StartUpReportTest, DiskVerdictAtTheTenThousandKilobyteBoundary) {
  struct Case {
    std::int64_t bytes;
    const char* line;
  };
  // Bytes become kilobytes by dropping the remainder: 10'241'023 is one byte short of 10001 *
  // 1024, so it still shows 10000 and keeps the poor verdict. A negative size shows as 0, and the
  // last case needs a kilobyte count wider than 32 bits.
  const Case cases[] = {
      {10'240'000, "HardDrive free space :10000 Kbytes free  -> What about a new HD ? :-)\n"},
      {10'241'023, "HardDrive free space :10000 Kbytes free  -> What about a new HD ? :-)\n"},
      {10'241'024, "HardDrive free space :10001 Kbytes free  -> Its good enough...\n"},
      {-1, "HardDrive free space :0 Kbytes free  -> What about a new HD ? :-)\n"},
      {50'000'000'000'000,
       "HardDrive free space :48828125000 Kbytes free  -> Its good enough...\n"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ReportWith(c.bytes, 0).find(c.line), std::string::npos) << c.bytes;
  }
}

TEST(StartUpReportTest, MemoryBelowOneKilobyteShowsZero) {
  // 1023 / 1024 drops to 0.
  EXPECT_NE(ReportWith(0, 1023).find("Memory available to fill : 0 KBytes\n"), std::string::npos);
}

}  // namespace
}  // namespace orbilex
