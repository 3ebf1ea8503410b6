#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/console.h"
#include "dos/dir_index.h"
#include "dos/dos_codes.h"
#include "dos/output_commit.h"
#include "dos/text_file.h"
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

// The DOS services the program is written against, built once over any host: DOS paths with
// drive letters mapped through ORBILEX_DRIVE_<LETTER>, names matched without regard to letter
// case, the directory search, the console, and the end of the run. A helper thread of the scan
// has its own, whose stops are handed to the thread that writes (HelperDos).
class Dos {
 public:
  Dos(Host& host, std::vector<std::string> arguments);
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  virtual ~Dos() = default;

  Host& host() { return host_; }
  Console& console() { return console_; }
  // The run's outputs, put in place together at its end.
  OutputCommit& outputs() { return outputs_; }

  // Command-line words after the program's name, counted from 1.
  int ArgumentCount() const { return static_cast<int>(arguments_.size()); }
  std::string Argument(int n) const;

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

  // A host call failed with a shortage (IsShortage): true when room was made and the call is
  // worth another try. The run's own calls get room from the relief, once; a helper thread of the
  // scan gives its area back instead (HelperDos).
  virtual bool Relieve(HostError error);
  // What frees room for the run's own calls: the scan's helper threads, which then stop. It
  // answers whether it freed anything.
  void SetRelief(std::function<bool()> relief) { relief_ = std::move(relief); }

  // Ends the run with 255 when a break has been asked for and the outputs are not yet in place.
  // Polled where the run can stop cleanly: between its steps and once per list line.
  void CheckBreak();

  // Ends the run: the console line is finished, unfinished outputs are dropped. Once the
  // listing is in place the status is 0 whatever ends the run.
  [[noreturn]] virtual void EndRun(int status);
  // The fatal stop of a failed file operation: one console line naming the number and the file.
  [[noreturn]] virtual void FatalStop(int number, std::string_view what, std::string_view name);
  // A console write failed: nothing more can be said, so the run ends quietly, with 101, or
  // with 255 when a break cut short a write that was blocked.
  [[noreturn]] void ConsoleFailed(HostError error);

 private:
  // The index of host_dir, read once and kept until another directory is asked for.
  const DirIndex* IndexOf(const std::string& host_dir, HostError& error);
  int ResolveComponents(std::string base, const std::vector<std::string_view>& components,
                        bool directory, std::string& host_path);

  Host& host_;
  std::vector<std::string> arguments_;
  Console console_;
  std::unique_ptr<DirIndex> index_;
  // The DOS directory of the last search, its host path, and the status of its resolution and
  // listing, kept also when it failed: a list of many lines in a missing directory resolves it
  // once.
  bool last_search_known_ = false;
  std::string last_search_dir_;
  std::string last_search_host_dir_;
  int last_search_status_ = 0;
  OutputCommit outputs_{*this};
  std::function<bool()> relief_;
  bool ending_ = false;
};

}  // namespace orbilex
