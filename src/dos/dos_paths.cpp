#include "dos/dos_paths.h"

#include <new>

#include "host/path_separator.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

std::vector<std::string_view> SplitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// base and name joined into path, which keeps its room: every file found is joined so to its
// directory for its size, with no allocation once the room is there.
void JoinHostInto(const std::string& base, std::string_view name, std::string& path) {
  const bool separate = !base.empty() && base.back() != '/';
  path.clear();
  path.reserve(base.size() + (separate ? 1 : 0) + name.size());
  path.append(base);
  if (separate) path.push_back('/');
  path.append(name);
}

std::string JoinHost(const std::string& base, std::string_view name) {
  std::string path;
  JoinHostInto(base, name, path);
  return path;
}

}  // namespace

const DirIndex* DosPaths::IndexOf(const std::string& host_dir, HostError& error) {
  error = HostError::kNone;
  if (index_ && index_->directory() == host_dir) return index_.get();
  index_.reset();
  while (true) {
    // Memory that runs out while a large directory is read is a shortage too: where the relief
    // frees some, the directory is read again; else it ends the run as it always did.
    try {
      std::vector<DirEntry> entries;
      error = host_.ListDirectory(host_dir, entries);
      if (error == HostError::kNone) {
        index_ = std::make_unique<DirIndex>(host_dir, std::move(entries));
        host_.ListingIndexed(index_->Footprint());
        return index_.get();
      }
    } catch (const std::bad_alloc&) {
      if (!Relieve(HostError::kNoMemory)) throw;
      continue;
    }
    if (!Relieve(error)) return nullptr;
  }
}

int DosPaths::ResolveComponents(std::string base, const std::vector<std::string_view>& components,
                                bool directory, std::string& host_path) {
  for (std::size_t i = 0; i < components.size(); ++i) {
    const std::string_view part = components[i];
    const bool last = i + 1 == components.size();
    const bool want_directory = !last || directory;
    std::string exact = JoinHost(base, part);
    if (part == "." || part == "..") {
      base = std::move(exact);
      continue;
    }
    if (want_directory) {
      if (const auto known = matched_directories_.find(exact);
          known != matched_directories_.end()) {
        base = known->second;
        continue;
      }
    }
    const PathInfo info = host_.Stat(exact);
    if (info.error == HostError::kNone && (!want_directory || info.kind == EntryKind::kDirectory)) {
      base = std::move(exact);
      continue;
    }
    HostError error = HostError::kNone;
    const DirIndex* index = IndexOf(base.empty() ? "." : base, error);
    const std::optional<DirIndex::Entry> match =
        index ? index->FindComponent(part, want_directory) : std::nullopt;
    if (match) {
      base = JoinHost(base, match->name);
      if (want_directory) {
        if (matched_directories_.size() >= kMostMatchedDirectories) matched_directories_.clear();
        matched_directories_.emplace(std::move(exact), base);
      }
    } else if (last && !directory) {
      base = std::move(exact);  // does not exist yet: opening it tells "File not found"
    } else if (info.error == HostError::kNone || info.error == HostError::kNotFound) {
      return dos::kPathNotFound;
    } else {
      const int code = DosCodeForOpen(info.error);
      return code == dos::kFileNotFound ? dos::kPathNotFound : code;
    }
  }
  host_path = base.empty() ? "." : std::move(base);
  return 0;
}

namespace {

bool HasDrive(std::string_view dos_path) {
  return dos_path.size() >= 2 && dos_path[1] == ':' &&
         ((dos_path[0] >= 'A' && dos_path[0] <= 'Z') || (dos_path[0] >= 'a' && dos_path[0] <= 'z'));
}

}  // namespace

char UnmappedDrive(Host& host, std::string_view dos_path) {
  if (!HasDrive(dos_path)) return 0;
  const char letter = UpperChar(dos_path[0]);
  const auto root = host.DriveRoot(letter);
  return root && !root->empty() ? 0 : letter;
}

std::string UnmappedDriveHint(char drive) {
  const std::string letter(1, drive);
  return "drive " + letter + ": is not mapped (set ORBILEX_DRIVE_" + letter + ")";
}

std::string DosPaths::AbsoluteHostPath(const std::string& host_path) {
  // "/..." on POSIX; "C:/..." or a mark of a wide root ('\x01') on Windows.
  const bool absolute = !host_path.empty() && (host_path[0] == '/' || host_path[0] == '\x01' ||
                                               (host_path.size() >= 2 && host_path[1] == ':'));
  if (absolute) return host_path;
  std::string path = host_.CurrentDirectory();
  if (path.empty()) return host_path;
  std::string_view rest = host_path;
  while (rest.starts_with("./")) rest.remove_prefix(2);
  if (rest == ".") rest = {};
  if (path.back() != '/' && !rest.empty()) path += '/';
  path += rest;
  return path;
}

int DosPaths::ResolvePath(std::string_view dos_path, std::string& host_path, bool directory) {
  std::string base;
  if (HasDrive(dos_path)) {
    const auto root = host_.DriveRoot(UpperChar(dos_path[0]));
    if (!root || root->empty()) return dos::kPathNotFound;
    base = *root;
    dos_path.remove_prefix(2);
  } else if (dos_path.size() >= 2 && IsSeparator(dos_path[0]) && IsSeparator(dos_path[1])) {
    // A network path, \\server\share\...: its server and share are taken as they stand (they
    // are no directories to list), and it keeps its leading double separator.
    std::vector<std::string_view> components = SplitComponents(dos_path);
    if (components.size() < 2) return dos::kPathNotFound;
    base.append("//").append(components[0]).append("/").append(components[1]);
    components.erase(components.begin(), components.begin() + 2);
    return ResolveComponents(std::move(base), components, directory, host_path);
  } else if (!dos_path.empty() && IsSeparator(dos_path[0])) {
    base = "/";
  }
  return ResolveComponents(std::move(base), SplitComponents(dos_path), directory, host_path);
}

DosPaths::MatchedDirectories DosPaths::TakeMatchedDirectories() {
  MatchedDirectories matched = std::move(matched_directories_);
  matched_directories_.clear();
  return matched;
}

FoundFile DosPaths::FindFile(std::string_view directory, std::string_view name) {
  FoundFile found;
  if (!last_search_known_ || directory != last_search_dir_) {
    last_search_known_ = true;
    last_search_dir_ = std::string(directory);
    last_search_host_dir_.clear();
    last_search_status_ = ResolvePath(directory, last_search_host_dir_, true);
    if (last_search_status_ == dos::kFileNotFound) last_search_status_ = dos::kPathNotFound;
  }
  const DirIndex* index = nullptr;
  if (last_search_status_ == 0) {
    HostError error = HostError::kNone;
    index = IndexOf(last_search_host_dir_, error);
    if (index == nullptr) {
      // Not read again for every line: the directory's failure stands for the whole list.
      const int code = DosCodeForOpen(error);
      last_search_status_ = code == dos::kFileNotFound ? dos::kPathNotFound : code;
    }
  }
  if (last_search_status_ != 0) {
    found.status = last_search_status_;
    found.directory_status = last_search_status_;
    return found;
  }
  const std::optional<DirIndex::Entry> entry = index->FindFile(name);
  if (!entry) return found;
  // Size and time come from the directory read where it gave them, else from one stat.
  if (entry->size) {
    found.size = *entry->size;
    found.modified = entry->modified;
  } else {
    JoinHostInto(last_search_host_dir_, entry->name, found_path_);
    PathInfo info = host_.Stat(found_path_);
    while (info.error != HostError::kNone && Relieve(info.error)) info = host_.Stat(found_path_);
    if (info.error != HostError::kNone || info.kind != EntryKind::kRegular) return found;
    found.size = info.size;
    found.modified = info.modified;
  }
  found.status = 0;
  found.name = entry->name;
  return found;
}

}  // namespace orbilex
