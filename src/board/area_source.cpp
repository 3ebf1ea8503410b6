/*
 * Decides which areas enter the table and in which slot. A reader either gathers a record and
 * passes it to KeepUnlessLeftOut, or calls Begin, writes to the slot itself and then calls Keep.
 * Only Keep moves on to the next slot, so an area begun but not kept is overwritten by the next
 * one.
 */
#include "board/area_source.h"

#include <cstdint>
#include <vector>

#include "dos/console.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// The words of an ACS or of CTLEXCLUDEACS, in capitals: blanks and "/" separate them.
std::vector<std::string> AcsWords(std::string_view text, const CodePage& page) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == kBlank || c == '/') {
      if (!word.empty()) words.push_back(UpperStr(page, word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(UpperStr(page, word));
  return words;
}

// One shared word is enough: an ACS of "s20/d1" splits into S20 and D1, so an excluded "D1"
// matches while "D" does not.
bool AcsExcluded(std::string_view excluded, std::string_view acs, const CodePage& page) {
  const std::vector<std::string> words = AcsWords(acs, page);
  for (const std::string& word : AcsWords(excluded, page)) {
    for (const std::string& have : words) {
      if (have == word) return true;
    }
  }
  return false;
}

}  // namespace

AreaDefinition* AreaFiller::Begin(int line) {
  line_ = line;
  if (slot_ > areas_.Capacity()) return nullptr;
  AreaDefinition& area = areas_.Slot(slot_);
  area.AreaName = "";
  area.AreaPath = "";
  area.ListPath = "";
  area.AreaTag = "";
  area.NoNew = false;
  area.Cd = false;
  return &area;
}

void AreaFiller::Keep() {
  // The same test as in Begin: past the capacity slot_ stays put, so the observer is told nothing
  // and the warning appears once.
  if (slot_ <= areas_.Capacity()) {
    if (observer_ != nullptr) observer_->AreaImported(slot_, line_);
    ++slot_;
  } else if (!warned_) {
    console_.Warning(CapacityWarning(areas_.Capacity()));
    warned_ = true;
  }
}

void AreaFiller::LeftOut(const ControlFileArea& record, LeftOutReason reason) {
  if (observer_ != nullptr) observer_->AreaLeftOut(record, reason);
}

// slot_ is the next free slot, so three kept areas leave it at 4 and the count at 3; with none
// kept the count is 0.
void AreaFiller::Finish() { areas_.SetImportedAreaCount(slot_ - 1); }

void ApplyTypeWord(ControlFileArea& record, std::string_view word) {
  const std::string w = UpperStr(word);
  if (w == "HIDDEN") record.hidden = true;
  // CD also sets no_new, whereas NoNew leaves cd alone.
  if (w == "NONEW" || w == "CD") record.no_new = true;
  if (w == "CD") record.cd = true;
}

// The first reason that applies wins, so a hidden area on an excluded drive is reported as hidden.
// The directory test must come before the drive test, because searching for an empty string
// succeeds at once and would report the wrong reason.
LeftOutReason WhyLeftOut(const AreaExclusions& exclusions, const ControlFileArea& record) {
  if (record.hidden) return LeftOutReason::kHidden;
  if (record.directory.empty()) return LeftOutReason::kNoDirectory;
  // The blanks on both sides make the match cover a whole tag: " GAMES " is found in " GAMES DOS "
  // but not in " GAMES2 ".
  if (!record.tag.empty() && exclusions.tags.find(" " + UpperStr(*exclusions.page, record.tag) +
                                                  " ") != std::string::npos) {
    return LeftOutReason::kTag;
  }
  // The first two characters are the drive, so "c:\files" is looked up as "C:".
  if (exclusions.drives.find(UpperStr(LeftStr(record.directory, 2))) != std::string::npos) {
    return LeftOutReason::kDrive;
  }
  return AcsExcluded(exclusions.acs, record.acs, *exclusions.page) ? LeftOutReason::kAcs
                                                                   : LeftOutReason::kKept;
}

void KeepUnlessLeftOut(AreaFiller& filler, const AreaExclusions& exclusions,
                       const ControlFileArea& record) {
  if (const LeftOutReason reason = WhyLeftOut(exclusions, record); reason != LeftOutReason::kKept) {
    filler.LeftOut(record, reason);
    return;
  }
  if (AreaDefinition* area = filler.Begin(record.line)) {
    area->AreaName = record.title;
    area->AreaPath = record.directory;
    area->ListPath = record.list;
    area->AreaTag = record.tag;
    area->NoNew = record.no_new;
    area->Cd = record.cd;
  }
  // Called even when Begin gave no slot, because Keep is what raises the capacity warning.
  filler.Keep();
}

}  // namespace orbilex
