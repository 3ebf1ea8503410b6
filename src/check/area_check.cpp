/*
 * Holds one area's file list against its directory and tells the mismatches to the check's report.
 * CheckArea first resolves and lists the directory, then reads the list line by line and marks the
 * names it finds in an index of the directory's entries; what stays unmarked is unlisted. The
 * counts it returns are full even where the findings are capped. The same SharedDirectories object
 * has to go from one area's check to the next, since it remembers the directories of earlier
 * areas. A directory that fails does not end the check, but a list that cannot be opened does.
 */
#include "check/area_check.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dos/dir_index.h"
#include "dos/dos.h"
#include "dos/dos_codes.h"
#include "dos/dos_error.h"
#include "scan/directory_files.h"
#include "scan/list_line.h"
#include "scan/name_lookup.h"
#include "scan/unlisted_files.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// Caps the missing and the unlisted findings separately: with 13 missing and 4 unlisted files, ten
// missing names are shown, then "and 3 more", then all 4 unlisted ones.
constexpr std::int64_t kShownPerArea = 10;

std::string Count(std::int64_t n) { return DecimalText(n); }

std::string OpenFailure(int code) {
  switch (code) {
    case dos::kFileNotFound:
      return "not found";
    case dos::kPathNotFound:
      return "not found (its directory is missing)";
    case dos::kAccessDenied:
      return "cannot be opened: access denied";
    default:
      return "cannot be opened (DOS error " + DecimalText(code) + ")";
  }
}

// The list lines --suggest gives for the unlisted files: a name holding a blank gets none.
std::int64_t SuggestedCount(const std::vector<FoundFile>& unlisted) {
  return std::count_if(unlisted.begin(), unlisted.end(), [](const FoundFile& file) {
    return file.name.find(' ') == std::string::npos;
  });
}

}  // namespace

std::string AreaLabel(const AreaDefinition& area, int area_number) {
  std::string label = "area " + DecimalText(area_number);
  if (!area.AreaName.empty()) label += " (" + area.AreaName.str() + ")";
  return label;
}

int SharedDirectories::Add(Host& host, const std::string& host_directory, int area_number) {
  // Where the host gives no identity, 0 is returned and nothing is remembered, so a later area
  // with the same directory is not matched to this one.
  const std::optional<FileIdentity> identity = host.Identify(host_directory);
  if (!identity) return 0;
  for (const auto& [seen, area] : seen_) {
    if (seen == *identity) return area;
  }
  // Reached just for a directory not seen before, so each is kept once, under its first area: if
  // areas 2, 5 and 7 share it, both 5 and 7 are told of 2.
  seen_.emplace_back(*identity, area_number);
  return 0;
}

AreaCounts CheckArea(Dos& dos, const AreaTable& areas, int area_number, const DefiningLine& origin,
                     SharedDirectories& shared, const RunFiles& run_files, CheckReport& report,
                     const NewFileRule& new_rule) {
  Host& host = dos.host();
  const AreaDefinition& area = areas.Slot(area_number);
  const std::string label = AreaLabel(area, area_number);
  const std::string_view directory = area.AreaPath;
  const Text list_path = EffectiveListPath(areas, area_number);
  AreaCounts counts;
  const std::int64_t shown =
      report.ShowsAll() ? std::numeric_limits<std::int64_t>::max() : kShownPerArea;
  const auto area_finding = [&](std::string_view kind, std::string_view file, int line,
                                const std::string& text) {
    report.Finding(kind, file, line, text, area_number);
  };

  std::string host_directory;
  PathInfo info;
  // Preset so that a path that cannot be resolved, for which Stat is not called, is reported as a
  // missing directory below.
  info.error = HostError::kNotFound;
  if (dos.paths().ResolvePath(directory, host_directory) == 0) info = host.Stat(host_directory);
  const bool directory_found = info.error == HostError::kNone && info.kind == EntryKind::kDirectory;
  if (info.error == HostError::kNone && !directory_found) {
    area_finding("not-a-directory", origin.file, origin.line,
                 label + ": " + std::string(directory) + " is not a directory");
  } else if (!directory_found) {
    std::string text = label + ": directory " + std::string(directory) + " not found";
    if (const char drive = UnmappedDrive(host, directory); drive != 0) {
      text += "; " + UnmappedDriveHint(drive);
    }
    area_finding("directory-missing", origin.file, origin.line, text);
  }

  std::vector<DirEntry> entries;
  // A directory that cannot be listed: the run finds none of its files, and says so once.
  bool directory_listed = directory_found;
  if (directory_found) {
    // The order of this chain matters: shared.Add runs after a successful listing, so an
    // unreadable directory is reported for each area that has it and is not remembered as shared.
    if (const HostError error = host.ListDirectory(host_directory, entries);
        error != HostError::kNone) {
      directory_listed = false;
      area_finding("directory-unreadable", origin.file, origin.line,
                   label + ": directory " + std::string(directory) + " cannot be read (" +
                       DosErrorText(DosCodeForOpen(error)) + ")");
    } else if (const int earlier = shared.Add(host, host_directory, area_number); earlier != 0) {
      area_finding("directory-shared", origin.file, origin.line,
                   label + ": directory " + std::string(directory) + " is also the directory of " +
                       AreaLabel(areas.Slot(earlier), earlier));
    } else {
      // Told once for each directory, however many areas it serves, in byte order.
      std::vector<std::string> unlistable;
      for (const DirEntry& entry : entries) {
        if (IsSearchable(entry) && !IsListableName(entry.name)) unlistable.push_back(entry.name);
      }
      std::sort(unlistable.begin(), unlistable.end());
      for (const std::string& name : unlistable) {
        area_finding("name-unlistable", directory, 0,
                     "a file name with control characters cannot be listed: " + name);
      }
    }
  }

  InputFile list(dos);
  // Ends the check with all counts at zero, even if the directory was listed: without a list, its
  // files would all come out as unlisted.
  if (const int status = list.OpenForReading(list_path); status != 0) {
    // A list in a missing directory is told of by the directory's finding.
    if (directory_found || !area.ListPath.empty()) {
      area_finding("list-missing", origin.file, origin.line,
                   label + ": list " + list_path.str() + " " + OpenFailure(status));
    }
    report.Info(label + ": skipped, its list cannot be opened");
    return counts;
  }

  // The area's own list, when it lies in the directory, is no unlisted file.
  const std::string list_name_in_directory =
      ListNameInDirectory(dos.paths(), list_path, host_directory);
  // Takes the entries over, so the unlistable names had to be gathered before this point. Without
  // a directory, entries is still empty here.
  DirectoryFiles files(std::move(entries), list_name_in_directory);
  // The first line that named each found file, by its name without regard to letter case.
  std::unordered_map<std::string, int> first_lines;

  std::vector<std::string> named_patterns;
  ListLineReader reader;
  // The number advances on skipped lines too, so a finding gives the line's place in the file,
  // with continuation and empty lines counted.
  for (int number = 1; !list.AtEndOfFile(); ++number) {
    const ListLine line = reader.Read(list.ReadLineView());
    if (line.IsContinuation() || line.FirstWord().empty()) continue;
    ++counts.names;
    const NamedFile named = LookUpNameLine(dos.paths(), directory, line);
    if (named.found.status == 0) {
      ++counts.found;
      ListedFile file;
      file.modified = named.found.modified;
      if (new_rule.IsNew(file)) ++counts.found_new;
      files.Name(named.name);
      named_patterns.emplace_back(named.name);
      // A pattern can stand for several files, so it is left out of the search for names listed
      // twice; it has already been counted as found and passed to the index.
      if (HasWildcard(line.FirstWord())) continue;
      const auto [first, fresh] = first_lines.try_emplace(FoldedName(named.name), number);
      if (!fresh) {
        area_finding("name-twice", list_path, number,
                     std::string(line.FirstWord()) + " is named twice in the list (first on line " +
                         DecimalText(first->second) + ")");
      }
      continue;
    }
    ++counts.missing;
    // If the directory could not be listed, its own finding stands for these names, yet they still
    // count as missing. The count has already grown here, so the tenth name is still shown.
    if (directory_listed && counts.missing <= shown) {
      area_finding("file-missing", list_path, number,
                   std::string(line.FirstWord()) + " is not in the directory");
    }
  }
  list.CloseFile();
  if (directory_listed && counts.missing > shown) {
    area_finding("file-missing-more", list_path, 0,
                 "and " + Count(counts.missing - shown) +
                     " more listed names that are not in the directory");
  }

  const std::vector<std::string> unnamed = files.Unnamed();
  counts.unlisted = static_cast<std::int64_t>(unnamed.size());
  for (std::int64_t i = 0; i < std::min(counts.unlisted, shown); ++i) {
    area_finding(
        "file-unlisted", directory, 0,
        unnamed[static_cast<std::size_t>(i)] + " is in the directory, but no list line names it");
  }
  if (counts.unlisted > shown) {
    area_finding("file-unlisted-more", directory, 0,
                 "and " + Count(counts.unlisted - shown) + " more files that no list line names");
  }

  report.Info(label + ": " + Count(counts.names) + (counts.names == 1 ? " name" : " names") +
              " listed, " + Count(counts.found) + " found, " + Count(counts.missing) +
              " missing, " + Count(counts.unlisted) + " unlisted");
  // This figure comes from a separate search that also leaves out run_files, so it can be lower
  // than the unlisted count: 5 unlisted files, one with a blank in its name and one a run file,
  // give 3.
  if (directory_found && counts.unlisted > 0) {
    const std::int64_t suggested = SuggestedCount(
        FindUnlistedFiles(dos.paths(), directory, list_path, named_patterns, run_files));
    if (suggested > 0) {
      report.Info(Count(suggested) + " unlisted files: orbilex --suggest=" +
                  DecimalText(area_number) + " gives their list lines");
    }
  }
  return counts;
}

}  // namespace orbilex
