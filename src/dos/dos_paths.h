#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dos/dir_index.h"
#include "dos/dos_codes.h"
#include "host/host.h"

namespace orbilex {

// A file found by a directory search.
struct FoundFile {
  int status = dos::kFileNotFound;  // 0 when found
  // The DOS code when the directory itself could not be found (3) or listed (5, ...); 0 when
  // it was listed. A directory that does not exist is 3 however its resolution ended.
  int directory_status = 0;
  std::string name;  // as the directory stores it
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // seconds since 1970-01-01 UTC
};

// A DOS drive that no ORBILEX_DRIVE_<LETTER> variable or host drive maps, in upper case; 0 when
// the path names no drive or its drive is mapped.
char UnmappedDrive(Host& host, std::string_view dos_path);
// What a sysop is told to do about it: "drive Q: is not mapped (set ORBILEX_DRIVE_Q)".
std::string UnmappedDriveHint(char drive);

// A host call failed for want of descriptors or memory, which others in the process may hold.
inline bool IsShortage(HostError error) {
  return error == HostError::kTooManyFiles || error == HostError::kNoMemory;
}

// DOS paths over the host's: drive letters mapped through ORBILEX_DRIVE_<LETTER>, names matched
// without regard to letter case, and the directory search. The index of the last directory
// listed is kept, so the lines of one list search one index.
class DosPaths {
 public:
  // Asked, when a host call failed with a shortage (IsShortage), whether room was made and the
  // call is worth another try.
  using Relief = std::function<bool(HostError error)>;

  DosPaths(Host& host, Relief relief) : host_(host), relief_(std::move(relief)) {}
  DosPaths(const DosPaths&) = delete;
  DosPaths& operator=(const DosPaths&) = delete;

  Host& host() const { return host_; }

  // The host path of a DOS path, or the DOS code (3) of a path whose directory does not exist.
  // "\" and "/" separate components; a component missing in its exact spelling is matched
  // without regard to letter case. Every component but the last must name a directory, and the
  // last one too when directory is set (a file beside it that differs only in case is passed by).
  int ResolvePath(std::string_view dos_path, std::string& host_path, bool directory = false);
  // host_path made absolute with the current directory; as it is when it is absolute already or
  // the current directory cannot be told.
  std::string AbsoluteHostPath(const std::string& host_path);

  // The first plain file in directory that name (a pattern with "?" and "*") matches.
  FoundFile FindFile(std::string_view directory, std::string_view name);

  // The directories matched in other capitals, by the host path as spelt (see below).
  using MatchedDirectories = std::unordered_map<std::string, std::string>;
  // Handed from one DosPaths to the next that a thread makes over the same host (a pool
  // helper's next area), so that the next resolves them without a failing lookup and a listing
  // of the directory above, as one DosPaths kept for every area does.
  MatchedDirectories TakeMatchedDirectories();
  void KeepMatchedDirectories(MatchedDirectories matched) {
    matched_directories_ = std::move(matched);
  }

 private:
  // The index of host_dir, read once and kept until another directory is asked for.
  const DirIndex* IndexOf(const std::string& host_dir, HostError& error);
  int ResolveComponents(std::string base, const std::vector<std::string_view>& components,
                        bool directory, std::string& host_path);
  bool Relieve(HostError error) const { return relief_ && relief_(error); }

  Host& host_;
  Relief relief_;
  std::unique_ptr<DirIndex> index_;
  // The DOS directory of the last search, its host path, and the status of its resolution and
  // listing, kept also when it failed: a list of many lines in a missing directory resolves it
  // once.
  bool last_search_known_ = false;
  std::string last_search_dir_;
  std::string last_search_host_dir_;
  int last_search_status_ = 0;
  std::string found_path_;  // the host path of the file found last, its room kept for the next
  // The directories whose spelling was missing and that a match in another letter case found,
  // by the host path as spelt: every area below a configured C:\FILES that the disk spells
  // "files" is resolved without a failing lookup and a listing of the directory above it.
  static constexpr std::size_t kMostMatchedDirectories = 1024;
  MatchedDirectories matched_directories_;
};

}  // namespace orbilex
