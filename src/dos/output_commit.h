#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dos/stop.h"

namespace orbilex {

class Console;
class Host;
class OutputFile;

// The files a run writes, put in place together once the run has succeeded.
//
// Each output is an OutputFile: CreateEmpty registers it here and builds it in its own temporary
// file beside its target (beside a symbolic link's target, which it then replaces), so nothing
// an earlier run left is touched while the run goes on. At the end the driver calls Commit:
//   1. every output is written out and synced to the disk; a failure is the fatal stop 101 (made
//      by the file), nothing is renamed and every temporary file is removed;
//   2. the outputs are renamed over their targets in the order they were created. The first one,
//      the listing, is the commit point: from its rename on the run counts as done, and nothing
//      after it makes the exit status nonzero. A later rename that fails gets a console line
//      naming the file, whose earlier version stays;
//   3. the directories that received them are synced; a failure there is ignored;
//   4. in_place runs (the driver's lines naming the files written), then a line for each output
//      that could not be replaced. Nothing the console shows before then names a file as
//      written that a failed sync or write then leaves unreplaced.
// A run that ends before Commit (a fatal stop, a break, any stop) removes every temporary file.
//
// Adding an output is one more registration: create it after the listing, write it, CloseFile
// it before the driver's Commit.
//
//   OutputFile extra(dos);
//   extra.CreateEmpty(name);            // registered, second in line
//   extra.BeginAppending(name);
//   ... writes ...
//   extra.CloseFile();                  // the driver's Commit then puts it in place
class OutputCommit {
 public:
  // The host syncs the directories that received outputs; the console names those not replaced.
  OutputCommit(Host& host, Console& console) : host_(host), console_(console) {}
  OutputCommit(const OutputCommit&) = delete;
  OutputCommit& operator=(const OutputCommit&) = delete;

  void Register(OutputFile& output);
  // A scratch file (OutputFile::CreateScratch): removed at the end of the run, at the commit as
  // after a stop, and never put in place.
  void RegisterScratch(OutputFile& scratch);
  void Unregister(OutputFile& output);

  // Syncs, then renames every registered output, as above. A failed sync stops the run through
  // its file, and a failed rename of the first output gives the fatal stop 101 ("cannot replace")
  // for the caller to end the run with; either way nothing more is done.
  [[nodiscard]] std::optional<Stop> Commit(const std::function<void()>& in_place = {});
  // Removes the temporary files of every registered output; the earlier files stay.
  void Discard();

  // Whether the commit point has passed in this run.
  bool Committed() const { return committed_; }

 private:
  void DiscardScratch();

  Host& host_;
  Console& console_;
  std::vector<OutputFile*> outputs_;  // in the order of their renames
  std::vector<OutputFile*> scratch_;
  bool committed_ = false;
};

}  // namespace orbilex
