#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orbilex {

class Host;
enum class HostError;

// What a console line tells: progress and information, or a problem of its severity. A quiet run
// and the check keep the problem lines and know them by this, never by their wording.
enum class LineKind { kInfo, kWarning, kError, kFatal };

// The console: standard output. On a terminal it clears the screen, sets colours and draws the
// spinner in place with ANSI sequences. Redirected, it writes no control bytes at all: a model of
// the current screen line receives the writes and cursor moves, and each finished line goes out
// as the screen would finally show it, ended by "\n".
class Console {
 public:
  // Called when a write to standard output fails: nothing more can be said (the run's owner
  // ends it); none, and the failed write is passed by.
  using WriteFailed = std::function<void(HostError error)>;
  explicit Console(Host& host, WriteFailed write_failed = {});

  void WriteText(std::string_view text);
  void WriteChar(char c);
  void WriteNumber(std::int64_t n);
  void WriteLineEnd();

  // Whole lines, each ended here. A problem's kind belongs to the line it is written on, also
  // when other text opened that line.
  void Info(std::string_view text) { WriteLine(LineKind::kInfo, text); }
  // "Warning : <text>", one bounded text (cut at 255 characters).
  void Warning(std::string_view text);
  // "Error : <text>", whole: a long name in it is not cut.
  void Error(std::string_view text);
  // "Fatal error <number> : <what> -> <name>", one bounded text: the fatal stop's line.
  void Fatal(int number, std::string_view what, std::string_view name);
  // A line of kind in words of its own, for the problems that are not worded as above.
  void WriteLine(LineKind kind, std::string_view text);

  void ClearScreen();
  // Below 16: foreground c, not blinking; from 16: foreground c mod 16, blinking.
  void SetTextColor(int c);
  void HighIntensity();
  void LowIntensity();

  // The cursor column on the current line, from 1.
  int CursorColumn() const { return static_cast<int>(column_) + 1; }
  // Moves the cursor on the current line; a move off the line is ignored.
  void MoveCursor(int column);
  // Shows ch in the cell at column of the current line without moving the cursor or the text.
  // Drawn only on a terminal, at most about 20 times a second.
  void PutScreenChar(int column, char ch);

  // From now on only the lines that keep accepts reach the console, as finished lines without
  // colours or screen moves, also on a terminal (the quiet run).
  using LineFilter = std::function<bool(std::string_view line, LineKind kind)>;
  void SetLineFilter(LineFilter keep);
  // The quiet run's filter: the problem lines alone.
  static bool IsProblem(std::string_view line, LineKind kind);
  // From now on the problem lines go to standard error, as finished lines without colours or
  // screen moves, for a run whose standard output is data of its own; a failed write there is
  // passed by (the exit status still tells). Standard output keeps what the filter lets through.
  void ProblemsToStandardError();

  // Whether the current line holds text that no line end has closed yet.
  bool LineOpen() const { return !line_.empty() || column_ > 0; }
  // Writes out what the current line holds, and on a terminal resets its attributes (SGR 0);
  // used once when the run ends.
  void FinishAtExit();
  // While the run is stopped nothing is written and the screen model stays as the stop found it,
  // for the driver's last lines.
  void Mute(bool muted) { muted_ = muted; }

 private:
  // False when the write failed: the run is stopped, and the caller leaves its state as it is.
  bool Emit(std::string_view bytes);
  void EmitSgr(std::string_view parameters);
  // A finished line of the screen model, with its "\n", unless the filter holds it back.
  bool EmitLine(std::string& line);
  // Whether the current line goes to standard error.
  bool ToStandardError() const { return problems_to_error_ && kind_ != LineKind::kInfo; }
  bool Keeps(std::string_view line) const { return !keep_ || keep_(line, kind_); }

  Host& host_;
  WriteFailed write_failed_;
  bool terminal_;
  bool colours_;
  std::string line_;                 // what the current screen line shows
  LineKind kind_ = LineKind::kInfo;  // the current line's
  std::size_t column_ = 0;
  int foreground_ = 7;
  bool blink_ = false;
  std::uint64_t last_spinner_ms_ = 0;
  bool spinner_drawn_ = false;
  LineFilter keep_ = nullptr;
  bool muted_ = false;
  bool problems_to_error_ = false;
};

}  // namespace orbilex
