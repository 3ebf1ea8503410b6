#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orbilex {

class Dos;
class Host;

// The console lines that report a problem: errors, fatal stops, warnings, a missing argument, a
// run that listed nothing. A quiet run shows these alone.
bool IsProblemLine(std::string_view line);

// The console: standard output. On a terminal it clears the screen, sets colours and draws the
// spinner in place with ANSI sequences. Redirected, it writes no control bytes at all: a model of
// the current screen line receives the writes and cursor moves, and each finished line goes out
// as the screen would finally show it, ended by "\n".
class Console {
 public:
  Console(Dos& dos, Host& host);

  void WriteText(std::string_view text);
  void WriteChar(char c);
  void WriteNumber(std::int64_t n);
  void WriteLineEnd();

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
  using LineFilter = std::function<bool(std::string_view line)>;
  void SetLineFilter(LineFilter keep);

  // Whether the current line holds text that no line end has closed yet.
  bool LineOpen() const { return !line_.empty() || column_ > 0; }
  // Writes out what the current line holds, and on a terminal resets its attributes (SGR 0);
  // used once when the run ends.
  void FinishAtExit();

 private:
  void Emit(std::string_view bytes);
  void EmitSgr(std::string_view parameters);
  // A finished line of the screen model, with its "\n", unless the filter holds it back.
  void EmitLine(std::string& line);

  Dos& dos_;
  Host& host_;
  bool terminal_;
  bool colours_;
  std::string line_;  // what the current screen line shows
  std::size_t column_ = 0;
  int foreground_ = 7;
  bool blink_ = false;
  std::uint64_t last_spinner_ms_ = 0;
  bool spinner_drawn_ = false;
  LineFilter keep_ = nullptr;
};

}  // namespace orbilex
