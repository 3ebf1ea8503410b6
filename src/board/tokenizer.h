#pragma once

#include <optional>
#include <string_view>

#include "text/bounded.h"

namespace orbilex {

class Dos;

// A command line's keyword: its first word in upper case, counted only when a blank follows it,
// without control characters; empty for comments (";" or "%" first) and for lines without one.
Text ParseKeyword(std::string_view line);

// The parts of that cut, for a reader that looks closer (the check). A trimmed line that is empty
// or a comment has no keyword at all.
bool IsCommentOrEmpty(std::string_view trimmed);
// The first word of text as written, up to its first blank; all of text when it has none (a
// trimmed line's keyword word, or the first word of an argument).
std::string_view FirstWord(std::string_view trimmed);
// The keyword a first word names: upper case, without control characters.
Text KeywordOf(std::string_view word);

// The missing-argument stop: two console lines naming the keyword, then the run's stop 1.
void MissingArgument(Dos& dos, std::string_view keyword);

// Where the readers of the configuration and of the area control file tell of a keyword without
// its argument. The run's hook stops there; the check's records a finding, and the reader passes
// the line by.
class MissingArgumentHook {
 public:
  virtual ~MissingArgumentHook() = default;
  // keyword (in capitals) stands without its argument on line (from 1) of file.
  virtual void MissingArgument(std::string_view file, int line, std::string_view keyword) = 0;
};

// The run's hook: the missing-argument stop.
class StopAtMissingArgument final : public MissingArgumentHook {
 public:
  explicit StopAtMissingArgument(Dos& dos) : dos_(dos) {}
  void MissingArgument(std::string_view file, int line, std::string_view keyword) override;

 private:
  Dos& dos_;
};

// The text after the line's first blank, trimmed, without control characters; none when nothing
// is left.
std::optional<Text> TakeArgument(std::string_view line);

// The same, but when nothing is left the run stops with the missing-argument message naming the
// line's keyword, and the text is empty.
Text ParseArgument(Dos& dos, std::string_view line);

}  // namespace orbilex
