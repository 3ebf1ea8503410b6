#include "driver/run_driver.h"

#include <array>
#include <memory>
#include <optional>

#include "ahead/area_pool.h"
#include "ahead/list_areas.h"
#include "ahead/thread_count.h"
#include "archive/archive_member.h"
#include "board/area_table.h"
#include "board/configuration.h"
#include "board/settings.h"
#include "dos/dos.h"
#include "dos/dos_error.h"
#include "dos/run_clock.h"
#include "driver/credits.h"
#include "driver/listed_areas.h"
#include "driver/listing_forms.h"
#include "driver/run_end.h"
#include "host/host.h"
#include "outputs/cp437/allfiles_listing.h"
#include "outputs/cp437/new_files_listing.h"
#include "scan/listing_sink.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kMagenta = 5;
constexpr int kBlinkingWhite = 143;
constexpr int kLightGrey = 7;
constexpr int kYellow = 14;
constexpr int kLightCyan = 11;
constexpr std::int64_t kEnoughDiskKilobytes = 10000;

void StartUpReport(Dos& dos) {
  Console& console = dos.console();
  console.ClearScreen();
  console.HighIntensity();
  console.Info(kTitle);
  console.Info(kCredit);
  console.LowIntensity();
  console.Info("-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-/-");
  console.WriteLineEnd();
  console.WriteLineEnd();
  console.WriteText("Memory available to fill : ");
  console.WriteNumber(dos.host().FreeMemory() / 1024);
  console.Info(" KBytes");
  console.WriteText("HardDrive free space :");
  // One reading of the free space for the figure and its verdict alike.
  const std::int64_t free_kilobytes = dos.host().FreeDiskSpace() / 1024;
  console.WriteNumber(free_kilobytes);
  console.WriteText(" Kbytes free  -> ");
  console.SetTextColor(kMagenta);
  console.Info(free_kilobytes > kEnoughDiskKilobytes ? "Its good enough..."
                                                     : "What about a new HD ? :-)");
  console.WriteLineEnd();
  console.SetTextColor(kBlinkingWhite);
  console.Info("Ignition...");
  console.WriteLineEnd();
  console.SetTextColor(kLightGrey);
}

// Said once, before the configuration: the scan's threads are counted again where they start.
void WarnOfUnusableThreadCount(Dos& dos) {
  if (const std::optional<std::string> asked = UnusableThreadCount(dos.host())) {
    dos.console().Warning(
        Join({"ORBILEX_THREADS=", WithoutControlCharacters(*asked), " is not a number from 1 to ",
              DecimalText(kMostThreads), ": the default is used"}));
  }
}

// The banner's bytes, copied unchanged by the program itself: no command interpreter is run.
void CopyBanner(Dos& dos, ListingSink& outputs, std::string_view banner) {
  if (dos.Stopped()) return;
  InputFile file(dos);
  if (const int status = file.OpenForReading(banner); status != 0) {
    ReportDosError(dos.console(), status, banner);
    return;
  }
  std::array<char, 64 * 1024> block{};
  while (const std::size_t n = file.ReadBlock(block.data(), block.size())) {
    outputs.Banner(std::string_view(block.data(), n));
  }
  file.CloseFile();
}

// The listing first, then the further outputs: the order of their renames at the commit.
void CreateOutputs(OutputFile& out, ListingForms& further, ListingSinks& outputs,
                   const Settings& settings, const RunInfo& run) {
  out.CreateEmpty(settings.AllFName);
  further.Create(out, outputs);
  outputs.BeginRun(run);
}

void CreateListing(Dos& dos, OutputFile& out, ListingForms& further, ListingSinks& outputs,
                   const Settings& settings, const RunInfo& run) {
  Console& console = dos.console();
  if (!settings.BannerFile.empty()) {
    console.WriteLineEnd();
    console.WriteText("Inserting HEADER file in ALLFILES !");
    CreateOutputs(out, further, outputs, settings, run);
    CopyBanner(dos, outputs, settings.BannerFile);
    console.Info(" - DONE !");
  } else {
    console.Info("No header in the AllFiles...");
    CreateOutputs(out, further, outputs, settings, run);
  }
  if (dos.Stopped()) return;
  const int status = out.BeginAppending(settings.AllFName);
  if (ReportDosError(console, status, settings.AllFName)) return dos.Halt(Stop::End(status));
  further.OpenAfterBanner();
}

void NewFilesLine(Console& console, const NewFilesListing& listing, std::string_view name) {
  console.WriteLineEnd();
  console.WriteText("New files listing : ");
  console.WriteNumber(listing.files());
  console.WriteText(" files in ");
  console.WriteNumber(static_cast<std::int64_t>(listing.areas()));
  console.WriteText(" areas -> ");
  console.Info(name);
}

void ClosingMessage(Console& console) {
  console.SetTextColor(kYellow);
  console.WriteLineEnd();
  console.WriteLineEnd();
  console.Info("Hasta la Vista...");
  console.SetTextColor(kLightCyan);
  console.WriteLineEnd();
  console.WriteLineEnd();
  console.Info(kClosingTitle);
  console.Info(kCredit);
  console.Info(kContact);
}

}  // namespace

void RunOrbilex(Dos& dos, std::string_view configuration) {
  const std::int64_t started = RunStartTime(dos.host());
  StartUpReport(dos);
  WarnOfUnusableThreadCount(dos);

  Settings settings;
  AreaTable areas;
  ReadConfiguration(dos, configuration, settings, areas, nullptr, ThreadCount(dos.host()));
  if (dos.Stopped()) return EndRun(dos, {});

  Console& console = dos.console();
  if (settings.ListUnlisted && !ArchivesReadable()) console.Warning(kNoArchivesWarning);
  console.WriteLineEnd();
  console.Info(settings.Colors ? "OK! A full color allfiles !!!"
                               : "OK! No colors in the ALLFILES...");

  ListingForms further(dos, settings, areas);
  further.CheckDistinct();

  if (dos.CheckBreak()) return EndRun(dos, {});
  OutputFile out(dos);  // the first output created: its rename is the commit point
  AllFilesListing listing(out, settings, areas);
  ListingSinks outputs;
  outputs.Add(listing);
  std::optional<NewFilesListing> new_files;
  if (!settings.NewFName.empty()) outputs.Add(new_files.emplace(dos, settings, areas));
  ListedAreas listed;
  outputs.Add(listed);
  Host& host = dos.host();
  const RunInfo run{
      .generator = "orbilex",
      .version = ORBILEX_VERSION,
      .footer = kFooter,
      .started = started,
      .local_time = [&host](std::int64_t utc) { return utc + host.LocalOffset(utc); }};

  CreateListing(dos, out, further, outputs, settings, run);
  if (dos.Stopped()) return EndRun(dos, {});
  outputs.Index(areas);
  // Kept here: a run that stops while a helper is still blocked in a call ends with everything
  // the helper uses in place.
  std::unique_ptr<AreaPool> pool;
  ListAreas(dos, outputs, settings, areas, pool);
  if (dos.Stopped()) return EndRun(dos, {});
  outputs.EndRun();
  out.CloseFile();
  further.Close();
  if (dos.CheckBreak()) return EndRun(dos, {});
  if (listed.NoneListed()) {
    // Every list failed to open (a drive not mapped, say): the earlier listing is worth more.
    dos.outputs().Discard();
    console.WriteLineEnd();
    console.WriteLine(LineKind::kError, "No area could be listed : the earlier listing is kept !");
    ClosingMessage(console);
    return EndRun(dos, Stop::End(listed.LastError()));
  }
  // From here on the run has succeeded: nothing after the listing's rename changes the status.
  // Only then are the outputs named, so a log never names a file that a failed sync left as
  // it was; when nothing could be listed none is put in place, and none is named.
  const std::optional<Stop> not_committed = dos.outputs().Commit([&] {
    if (new_files) NewFilesLine(console, *new_files, settings.NewFName);
    further.NameOutputs();
    further.RemoveStale();
  });
  if (not_committed) return EndRun(dos, *not_committed);
  if (dos.Stopped()) return EndRun(dos, {});

  ClosingMessage(console);
  EndRun(dos, Stop::End(0));
}

}  // namespace orbilex
