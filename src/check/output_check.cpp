/*
 * Goes through the configured output paths in order and reports each problem at the configuration
 * line of the output's keyword. An output must first pass the directory test and the link test;
 * failing either ends its checks. Then its FilePlace is compared with the outputs before it and
 * with the run's inputs, and HTMLDIR gets further tests of its own. The places build up in seen,
 * so a clash between two outputs is told at the later one. The link template is tested once, after
 * the loop.
 */
#include "check/output_check.h"

#include <optional>
#include <string>
#include <vector>

#include "board/run_inputs.h"
#include "check/area_check.h"
#include "dos/dos.h"
#include "dos/file_place.h"
#include "outputs/site/file_url.h"
#include "outputs/site/site_directory.h"

namespace orbilex {
namespace {

// What a finding names an input by.
std::string InputLabel(const RunInput& input, const AreaTable& areas) {
  // A list is the one kind named by its area instead of its path, so kList leaves the switch for
  // the return below it.
  switch (input.kind) {
    case RunInput::Kind::kConfiguration:
      return "the configuration file " + input.path;
    case RunInput::Kind::kBanner:
      return "the banner " + input.path;
    case RunInput::Kind::kControlFile:
      return "the area control file " + input.path;
    case RunInput::Kind::kMaximusToml:
      return "the board's maximus.toml " + input.path;
    case RunInput::Kind::kList:
      break;
  }
  return "the list of " + AreaLabel(areas.Slot(input.area), input.area);
}

// The directory part of a DOS path as written: up to its last separator, or its drive.
std::string DosDirectoryOf(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos) {
    return std::string(
        path.substr(0, separator == 0 || path[separator - 1] == ':' ? separator + 1 : separator));
  }
  // Without a separator, C:ALL.TXT gives C: and a bare ALL.TXT gives the current directory.
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  return ".";
}

// The finding's text when the output's directory cannot be found; empty when it can.
std::string MissingDirectory(Dos& dos, std::string_view path) {
  const std::string directory = DosDirectoryOf(path);
  std::string host_path;
  // The host path decides the result; the DOS directory serves only the wording. A path that does
  // not resolve and a Stat that fails both fall through to the not-found text.
  if (dos.paths().ResolvePath(path, host_path) == 0) {
    const PathInfo info = dos.host().Stat(HostDirectoryOf(host_path));
    if (info.error == HostError::kNone && info.kind == EntryKind::kDirectory) return "";
    if (info.error == HostError::kNone) return directory + " is not a directory";
  }
  std::string text = "directory " + directory + " not found";
  if (const char drive = UnmappedDrive(dos.host(), path); drive != 0) {
    text += "; " + UnmappedDriveHint(drive);
  }
  return text;
}

}  // namespace

void CheckOutputs(Dos& dos, const Settings& settings, const AreaTable& areas,
                  const ConfigCheck& config, CheckReport& report) {
  const std::vector<RunInput> inputs = RunInputs(dos, settings, areas);
  std::vector<std::pair<std::string, FilePlace>> seen;  // the outputs before: keyword and path
  for (const OutputPath& output : OutputPaths(settings)) {
    const std::string named = std::string(output.keyword) + " " + std::string(output.path);
    const auto finding = [&](std::string_view kind, const std::string& text) {
      report.Finding(kind, config.file(), config.LineOf(output.keyword), named + text);
    };
    if (const std::string missing = MissingDirectory(dos, output.path); !missing.empty()) {
      finding("output-directory-missing", ": " + missing + ": a run cannot create it");
      continue;
    }
    // Only kAccess counts as the refusal; with other results the output goes on to the comparisons
    // below.
    if (std::string host_path, final;
        dos.paths().ResolvePath(output.path, host_path) == 0 &&
        dos.host().FinalPath(host_path, final) == HostError::kAccess) {
      finding("output-link-refused",
              ": a symbolic link another user made in a shared sticky directory: a run refuses "
              "it (Access denied)");
      continue;
    }
    std::optional<FilePlace> place = PlaceOfDosPath(dos.paths(), output.path);
    if (!place) continue;
    // The first match is enough: when three outputs name one file, the second and the third are
    // each reported once, against the first.
    for (const auto& [other, other_place] : seen) {
      if (place->SameFile(other_place)) {
        finding("output-same-file",
                " names the same file as " + other + ": a run stops before it writes anything");
        break;
      }
    }
    for (const RunInput& input : inputs) {
      if (place->SameFile(input.place)) {
        finding("output-names-input",
                " names " + InputLabel(input, areas) + ": a run would replace it");
        break;
      }
    }
    if (output.keyword == "HTMLDIR" && place->file) {
      std::string host_path;
      if (dos.paths().ResolvePath(output.path, host_path) == 0 &&
          dos.host().Stat(host_path).kind != EntryKind::kDirectory) {
        finding("site-directory-is-file",
                " names a file, not a directory: a run stops before it writes anything");
      }
      for (const std::string& name : SiteDirectory(dos, output.path).ForeignFilesOfSiteNames()) {
        finding("site-overwrites-file",
                ": " + name +
                    " is there, but no earlier site wrote it: a run stops before it writes "
                    "anything");
      }
      // No break here: each earlier output that meets the site gets a finding of its own.
      for (const auto& [other, other_place] : seen) {
        if (MeetsSite(*place, other_place)) {
          finding("output-same-file", " would write over the file of " + other +
                                          ": a run stops before it writes anything");
        }
      }
    }
    // Comes last because the move gives place away. An output with a clash is added too, so that
    // later ones are still compared with it.
    seen.emplace_back(named, std::move(*place));
  }
  if (!IsAcceptedFileUrl(settings.HtmlFileUrl)) {
    report.Finding("site-link-refused", config.file(), config.LineOf("HTMLFILEURL"),
                   "HTMLFILEURL " + settings.HtmlFileUrl.str() +
                       " is no http:, https: or relative URL: a run stops before it writes "
                       "anything");
  }
}

}  // namespace orbilex
