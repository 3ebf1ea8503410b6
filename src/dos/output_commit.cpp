/*
 * Keeps two lists of unowned file pointers, outputs and scratch files, and either renames the
 * outputs into place or abandons them. The files call back into Unregister as they finish, so a
 * loop that finishes files walks a copy of its list. A registered file must stay alive until it is
 * unregistered.
 */
#include "dos/output_commit.h"

#include <algorithm>
#include <string>

#include "dos/console.h"
#include "dos/dos_codes.h"
#include "dos/text_file.h"
#include "host/host.h"

namespace orbilex {
void OutputCommit::Register(OutputFile& output) {
  if (std::find(outputs_.begin(), outputs_.end(), &output) == outputs_.end()) {
    outputs_.push_back(&output);
  }
}

void OutputCommit::RegisterScratch(OutputFile& scratch) {
  if (std::find(scratch_.begin(), scratch_.end(), &scratch) == scratch_.end()) {
    scratch_.push_back(&scratch);
  }
}

void OutputCommit::Unregister(OutputFile& output) {
  outputs_.erase(std::remove(outputs_.begin(), outputs_.end(), &output), outputs_.end());
  scratch_.erase(std::remove(scratch_.begin(), scratch_.end(), &output), scratch_.end());
}

std::optional<Stop> OutputCommit::Commit(const std::function<void()>& in_place) {
  DiscardScratch();
  // A failure here stops the run, and the end of the run discards every output still registered.
  for (OutputFile* output : outputs_) {
    // An empty result here does not mean success: the file has already stopped the run, which the
    // caller has to check.
    if (!output->SyncToDisk()) return std::nullopt;
  }

  // PutInPlace unregisters its file, which would erase from the vector being walked.
  const std::vector<OutputFile*> outputs = std::move(outputs_);
  outputs_.clear();
  std::vector<std::string> directories;
  std::vector<std::string> not_replaced;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    OutputFile& output = *outputs[i];
    if (!output.PutInPlace()) {
      // The failed file has removed its own temporary file, so only those after it go back on the
      // list for Discard.
      if (!committed_) {
        // Nothing is in place yet: the others are dropped with the run's end.
        outputs_.assign(outputs.begin() + static_cast<std::ptrdiff_t>(i) + 1, outputs.end());
        return Stop::Fatal(dos::kWriteFault, "cannot replace", output.name());
      }
      not_replaced.push_back(output.name());
      continue;
    }
    committed_ = true;
    std::string directory = output.TargetDirectory();
    if (std::find(directories.begin(), directories.end(), directory) == directories.end()) {
      directories.push_back(std::move(directory));
    }
  }
  for (const std::string& directory : directories) host_.SyncDirectory(directory);

  if (in_place) in_place();
  for (const std::string& name : not_replaced) {
    console_.WriteLineEnd();
    console_.Error("cannot replace -> " + name);
  }
  return std::nullopt;
}

void OutputCommit::Discard() {
  DiscardScratch();
  // Abandon also unregisters, hence the copy.
  const std::vector<OutputFile*> outputs = outputs_;
  for (OutputFile* output : outputs) output->Abandon();
  outputs_.clear();
}

void OutputCommit::DiscardScratch() {
  const std::vector<OutputFile*> scratch = scratch_;
  for (OutputFile* file : scratch) file->Abandon();
  scratch_.clear();
}

}  // namespace orbilex
