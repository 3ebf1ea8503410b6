#include "check/area_check.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dos/dir_index.h"
#include "dos/dos.h"
#include "scan/list_line.h"
#include "scan/name_lookup.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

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

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("?*") != std::string::npos; }

// A directory entry that a DOS search can find: a plain file whose name does not begin with ".".
bool IsSearchable(const DirEntry& entry) {
  return entry.kind == EntryKind::kRegular && !entry.name.empty() && entry.name[0] != '.';
}

// A name that no list line can mean: one with a control byte, or longer than a text can be.
bool IsUnlistableName(std::string_view name) {
  return HasControlByte(name) || name.size() > kMaxText;
}

// The files of an area's directory that a DOS search can find, and which of them a list line
// names.
class DirectoryFiles {
 public:
  // The entry skipped_name spells is left out: the exact spelling, else the first that equals it
  // without regard to letter case (a host whose names ignore case may give either).
  DirectoryFiles(std::vector<DirEntry> entries, std::string_view skipped_name) {
    std::erase_if(entries,
                  [](const DirEntry& e) { return !IsSearchable(e) || IsUnlistableName(e.name); });
    if (!skipped_name.empty()) {
      auto skipped = std::find_if(entries.begin(), entries.end(),
                                  [&](const DirEntry& e) { return e.name == skipped_name; });
      if (skipped == entries.end()) {
        skipped = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) {
          return Folded(e.name) == Folded(skipped_name);
        });
      }
      if (skipped != entries.end()) entries.erase(skipped);
    }
    for (DirEntry& entry : entries) {
      by_folded_name_[Folded(entry.name)].push_back(names_.size());
      names_.push_back(std::move(entry.name));
    }
    named_.assign(names_.size(), false);
  }

  // Every file that pattern matches is named.
  void Name(std::string_view pattern) {
    if (!HasWildcard(pattern)) {
      const auto it = by_folded_name_.find(Folded(pattern));
      if (it != by_folded_name_.end()) {
        for (const std::size_t i : it->second) named_[i] = true;
      }
      return;
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (!named_[i] && MatchesPattern(pattern, names_[i])) named_[i] = true;
    }
  }

  // The files no list line named, in byte order.
  std::vector<std::string> Unnamed() const {
    std::vector<std::string> unnamed;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (!named_[i]) unnamed.push_back(names_[i]);
    }
    std::sort(unnamed.begin(), unnamed.end());
    return unnamed;
  }

 private:
  std::vector<std::string> names_;
  std::vector<bool> named_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_folded_name_;
};

}  // namespace

std::string AreaLabel(const Area& area, int area_number) {
  std::string label = "area " + DecimalText(area_number);
  if (!area.AreaName.empty()) label += " (" + area.AreaName.str() + ")";
  return label;
}

int SharedDirectories::Add(Host& host, const std::string& host_directory, int area_number) {
  const std::optional<FileIdentity> identity = host.Identify(host_directory);
  if (!identity) return 0;
  for (const auto& [seen, area] : seen_) {
    if (seen == *identity) return area;
  }
  seen_.emplace_back(*identity, area_number);
  return 0;
}

AreaCounts CheckArea(Dos& dos, const AreaTable& areas, int area_number, const DefiningLine& origin,
                     SharedDirectories& shared, CheckReport& report) {
  Host& host = dos.host();
  const Area& area = areas.Slot(area_number);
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
  info.error = HostError::kNotFound;
  if (dos.ResolvePath(directory, host_directory) == 0) info = host.Stat(host_directory);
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
  if (directory_found) {
    host.ListDirectory(host_directory, entries);
    if (const int earlier = shared.Add(host, host_directory, area_number); earlier != 0) {
      area_finding("directory-shared", origin.file, origin.line,
                   label + ": directory " + std::string(directory) + " is also the directory of " +
                       AreaLabel(areas.Slot(earlier), earlier));
    } else {
      // Told once for each directory, however many areas it serves, in byte order.
      std::vector<std::string> unlistable;
      for (const DirEntry& entry : entries) {
        if (IsSearchable(entry) && IsUnlistableName(entry.name)) unlistable.push_back(entry.name);
      }
      std::sort(unlistable.begin(), unlistable.end());
      for (const std::string& name : unlistable) {
        area_finding("name-unlistable", directory, 0,
                     "a file name with control characters cannot be listed: " + name);
      }
    }
  }

  InputFile list(dos);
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
  std::string list_host_path;
  std::string list_name_in_directory;
  if (dos.ResolvePath(list_path, list_host_path) == 0) {
    const std::size_t slash = list_host_path.rfind('/');
    const std::string list_directory =
        slash == std::string::npos ? std::string(".") : list_host_path.substr(0, slash);
    if (Folded(list_directory) == Folded(host_directory)) {
      list_name_in_directory = list_host_path.substr(slash + 1);
    }
  }
  DirectoryFiles files(std::move(entries), list_name_in_directory);
  // The first line that named each found file, by its name without regard to letter case.
  std::unordered_map<std::string, int> first_lines;

  ListLineReader reader;
  for (int number = 1; !list.AtEndOfFile(); ++number) {
    const ListLine line = reader.Read(list.ReadLineView());
    if (line.IsContinuation() || line.FirstWord().empty()) continue;
    ++counts.names;
    const NamedFile named = LookUpNameLine(dos, directory, line);
    if (named.found.status == 0) {
      ++counts.found;
      files.Name(named.name);
      if (HasWildcard(line.FirstWord())) continue;
      const auto [first, fresh] = first_lines.try_emplace(Folded(named.name), number);
      if (!fresh) {
        area_finding("name-twice", list_path, number,
                     std::string(line.FirstWord()) + " is named twice in the list (first on line " +
                         DecimalText(first->second) + ")");
      }
      continue;
    }
    ++counts.missing;
    if (directory_found && counts.missing <= shown) {
      area_finding("file-missing", list_path, number,
                   std::string(line.FirstWord()) + " is not in the directory");
    }
  }
  list.CloseFile();
  if (directory_found && counts.missing > shown) {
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
  return counts;
}

}  // namespace orbilex
