/*
 * Keeps a model of the current line, its text and a zero-based cursor column, and writes in one of
 * two ways. On a terminal, text goes out at once, and cursor moves, colours and the spinner become
 * ANSI sequences. Otherwise text and moves change only the model, and the line end sends the
 * finished line through the filter to standard output or standard error. While muted, the writing
 * and cursor calls leave the model alone.
 */
#include "dos/console.h"

#include "host/host.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// DOS colour numbers 0 to 7 as ANSI colour digits.
constexpr char kAnsiColour[8] = {'0', '4', '2', '6', '1', '5', '3', '7'};
constexpr std::uint64_t kSpinnerIntervalMs = 50;

}  // namespace

Console::Console(Host& host, WriteFailed write_failed)
    : host_(host), write_failed_(std::move(write_failed)), terminal_(host.ConsoleIsTerminal()) {
  const auto no_color = host.Environment("NO_COLOR");
  colours_ = terminal_ && !(no_color && !no_color->empty());
}

bool Console::Emit(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (const HostError error = host_.ConsoleWrite(bytes); error != HostError::kNone) {
    // Without a handler (a console of its own in a test) the writing goes on as if it had gone.
    if (!write_failed_) return true;
    write_failed_(error);
    return false;
  }
  return true;
}

void Console::EmitSgr(std::string_view parameters) {
  if (!colours_) return;
  std::string sequence = "\x1b[";
  sequence.append(parameters);
  sequence.push_back('m');
  Emit(sequence);
}

void Console::SetLineFilter(LineFilter keep) {
  keep_ = std::move(keep);
  // With terminal_ off, text collects in the model until its line ends, which gives the filter
  // whole lines to judge.
  terminal_ = false;
  colours_ = false;
}

bool Console::IsProblem(std::string_view /*line*/, LineKind kind) {
  return kind != LineKind::kInfo;
}

void Console::ProblemsToStandardError() {
  problems_to_error_ = true;
  terminal_ = false;
  colours_ = false;
}

bool Console::EmitLine(std::string& line) {
  // A line held back still counts as written, so WriteLineEnd clears it and the next line starts
  // empty.
  if (!Keeps(line)) return true;
  line.push_back('\n');
  // A failed write of a problem line to standard error is passed by: the status still tells.
  if (ToStandardError()) {
    host_.ErrorWrite(line);
    return true;
  }
  return Emit(line);
}

void Console::WriteText(std::string_view text) {
  if (text.empty() || muted_) return;
  // replace throws when its start lies past the end, so a cursor moved beyond the text first pads
  // the line with blanks.
  if (column_ > line_.size()) line_.resize(column_, kBlank);
  // Overwrites what the text covers and appends the rest: "XYZ" at column_ 4 of "abcdef" replaces
  // "ef" and gives "abcdXYZ".
  line_.replace(column_, std::min(text.size(), line_.size() - column_), text);
  column_ += text.size();
  if (terminal_) Emit(text);
}

void Console::WriteChar(char c) { WriteText(std::string_view(&c, 1)); }

void Console::WriteNumber(std::int64_t n) { WriteText(DecimalText(n)); }

void Console::WriteLineEnd() {
  if (muted_ || !(terminal_ ? Emit("\n") : EmitLine(line_))) return;
  line_.clear();
  column_ = 0;
  kind_ = LineKind::kInfo;
}

void Console::WriteLine(LineKind kind, std::string_view text) {
  if (muted_) return;
  if (kind != LineKind::kInfo) kind_ = kind;
  WriteText(text);
  WriteLineEnd();
}

void Console::Warning(std::string_view text) {
  WriteLine(LineKind::kWarning, Join({"Warning : ", text}));
}

void Console::Error(std::string_view text) {
  WriteLine(LineKind::kError, "Error : " + std::string(text));
}

void Console::Fatal(int number, std::string_view what, std::string_view name) {
  WriteLine(LineKind::kFatal,
            Join({"Fatal error ", DecimalText(number), " : ", what, " -> ", name}));
}

void Console::ClearScreen() {
  // Off a terminal, the unfinished line is dropped without being written.
  if (muted_ || (terminal_ && !Emit("\x1b[2J\x1b[H"))) return;
  line_.clear();
  column_ = 0;
}

void Console::SetTextColor(int c) {
  if (muted_) return;
  foreground_ = c % 16;
  blink_ = c >= 16;
  // 22 and 25 first clear the bold and blink of an earlier colour. For c = 30, foreground_ is 14
  // and blink_ is true, which gives "22;25;1;5;33".
  std::string sgr = "22;25;";
  if (foreground_ >= 8) sgr += "1;";
  if (blink_) sgr += "5;";
  sgr += '3';
  sgr += kAnsiColour[foreground_ % 8];
  EmitSgr(sgr);
}

void Console::HighIntensity() {
  if (muted_) return;
  foreground_ |= 8;
  EmitSgr("1");
}

void Console::LowIntensity() {
  if (muted_) return;
  foreground_ &= 7;
  EmitSgr("22");
}

void Console::MoveCursor(int column) {
  if (muted_ || column < 1 || column > static_cast<int>(kMaxText) + 80) return;
  const auto target = static_cast<std::size_t>(column - 1);
  if (terminal_ && target != column_) {
    const auto distance = target > column_ ? target - column_ : column_ - target;
    // The move is relative: with column_ at 10 and column 4 asked for, target is 3 and "\x1b[7D"
    // goes out.
    if (!Emit("\x1b[" + std::to_string(distance) + (target > column_ ? "C" : "D"))) return;
  }
  column_ = target;
}

void Console::PutScreenChar(int column, char ch) {
  if (!terminal_ || muted_ || CursorColumn() != column) return;
  const std::uint64_t now = host_.MonotonicMillis();
  if (spinner_drawn_ && now - last_spinner_ms_ < kSpinnerIntervalMs) return;
  spinner_drawn_ = true;
  last_spinner_ms_ = now;
  // The backspace returns the cursor, so column_ still matches the screen.
  const char draw[] = {ch, '\b'};
  Emit(std::string_view(draw, 2));
}

// Writes straight to the host, so neither the mute flag nor the failure handler plays a part.
void Console::FinishAtExit() {
  // The terminal is handed back in its plain attributes, not in the last colour the run set.
  if (colours_) host_.ConsoleWrite("\x1b[0m");
  if (terminal_ && LineOpen()) {
    host_.ConsoleWrite("\n");
  } else if (!terminal_ && !line_.empty() && Keeps(line_)) {
    line_.push_back('\n');
    if (ToStandardError()) {
      host_.ErrorWrite(line_);
    } else {
      host_.ConsoleWrite(line_);
    }
  }
  line_.clear();
  column_ = 0;
  kind_ = LineKind::kInfo;
}

}  // namespace orbilex
