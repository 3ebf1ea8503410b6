#pragma once

#include <string>
#include <string_view>

#include "board/area_table.h"
#include "board/tokenizer.h"
#include "text/bounded.h"
#include "text/code_page.h"

namespace orbilex {

class Console;
class InputFile;

// What the configuration leaves out of an import.
struct AreaExclusions {
  std::string_view tags;    // CTLEXCLUDEAREA as " TAG1 TAG2 ", in capitals
  std::string_view drives;  // EXCLUDEDRIVE, in capitals
  std::string_view acs;     // CTLEXCLUDEACS: words
  // Whose capitals the tags and words are compared in: the board's code page.
  const CodePage* page = &CodePageOf(kDefaultCodePage);
};

struct ControlFileArea;

// Why an import leaves an area out of the table.
enum class LeftOutReason { kKept, kHidden, kNoDirectory, kTag, kDrive, kAcs };

// What the check learns from an import besides the table: each keyword without its argument
// (the run's import stops there instead), the line where each kept area began, and each area
// left out with its reason.
class ImportObserver : public MissingArgumentHook {
 public:
  // Slot area_number holds the area whose block began on line (from 1) of the control file.
  virtual void AreaImported(int area_number, int line) = 0;
  // The area of record (what the import had read of it) stays out of the table.
  virtual void AreaLeftOut(const ControlFileArea& /*record*/, LeftOutReason /*reason*/) {}
};

// The table as an import fills it: slot after slot from 1, whichever reader an area comes from,
// so the capacity counts every kind of area alike.
class AreaFiller {
 public:
  AreaFiller(Console& console, AreaTable& areas, ImportObserver* observer = nullptr)
      : console_(console), areas_(areas), observer_(observer) {}

  // The slot the next area fills, its fields emptied (ListName stays); none once the table is
  // full, when an area is still read through but stores nothing. line: where its block began.
  AreaDefinition* Begin(int line);
  // Counts the begun area as kept; the first one past the capacity shows the warning.
  void Keep();
  // The area of record is left out: the check is told why.
  void LeftOut(const ControlFileArea& record, LeftOutReason reason);
  // Both counters to the slot after the last area kept.
  void Finish();

 private:
  Console& console_;
  AreaTable& areas_;
  ImportObserver* observer_;
  int slot_ = 1;
  int line_ = 0;
  bool warned_ = false;
};

// An area as the area control file (2.x, 3.x or areas.toml) describes it, gathered before the
// exclusions decide whether the table keeps it.
struct ControlFileArea {
  std::string tag;  // the full tag, divisions included
  std::string title;
  std::string directory;  // empty: no download directory
  std::string list;
  std::string acs;
  bool hidden = false;
  bool no_new = false;
  bool cd = false;
  int line = 0;  // where its block began in the file
};

// A Type word (an entry of `types`): Hidden, and NoNew or CD, matter here; the rest do not.
void ApplyTypeWord(ControlFileArea& record, std::string_view word);

// Why the area stays out of the table: hidden, without a directory, or its tag, drive or ACS
// excluded; kKept when it does not.
LeftOutReason WhyLeftOut(const AreaExclusions& exclusions, const ControlFileArea& record);

// Stores record in the next slot unless it is left out.
void KeepUnlessLeftOut(AreaFiller& filler, const AreaExclusions& exclusions,
                       const ControlFileArea& record);

// One format of the board's list of file areas, read from its open file into the filler in file
// order. The scan and the listing see only the table, never which source filled it.
class AreaSource {
 public:
  virtual ~AreaSource() = default;
  virtual void ReadAreas(InputFile& file, AreaFiller& filler) = 0;
};

// A reader of one kind of block of the area control file. Both kinds may stand in one file: the
// file's lines outside any block are offered to each reader in turn.
class ControlBlockReader {
 public:
  virtual ~ControlBlockReader() = default;
  // True when line (as read) is this reader's; it has then read on to the end of its block.
  virtual bool Read(const Text& line, InputFile& file, AreaFiller& filler) = 0;
};

}  // namespace orbilex
