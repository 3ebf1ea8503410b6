/*
 * Splits a command line into a keyword and an argument. ParseKeyword and TakeArgument each trim
 * the line and look for its first blank themselves, so they can be called in either order.
 * TakeArgument reports a missing argument as none, while ParseArgument and the run's hook pass it
 * on to MissingArgument, which writes to the console and halts.
 */
#include "board/tokenizer.h"

#include <string>

#include "dos/dos.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kMissingArgumentStatus = 1;

}  // namespace

bool IsCommentOrEmpty(std::string_view trimmed) {
  // The empty test comes first because trimmed[0] needs a character to read.
  return trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '%';
}

std::string_view FirstWord(std::string_view trimmed) {
  return trimmed.substr(0, trimmed.find(kBlank));
}

Text KeywordOf(std::string_view word) { return Text(WithoutControlCharacters(UpperStr(word))); }

Text ParseKeyword(std::string_view line) {
  const std::string trimmed = Trim(line);
  if (IsCommentOrEmpty(trimmed)) return Text();
  // word is a view into trimmed, so trimmed must outlive it.
  const std::string_view word = FirstWord(trimmed);
  if (word.size() == trimmed.size()) return Text();
  return KeywordOf(word);
}

std::optional<Text> TakeArgument(std::string_view line) {
  const std::string trimmed = Trim(line);
  const auto blank = trimmed.find(kBlank);
  std::string argument;
  // The second Trim takes the rest of a wider gap: "NEWDAYS   14" is cut after its first blank to
  // "  14", then to "14".
  if (blank != std::string::npos)
    argument = WithoutControlCharacters(Trim(trimmed.substr(blank + 1)));
  if (argument.empty()) return std::nullopt;
  return Text(argument);
}

Text ParseArgument(Dos& dos, std::string_view line) {
  std::optional<Text> argument = TakeArgument(line);
  if (!argument) {
    MissingArgument(dos, ParseKeyword(line));
    return Text();
  }
  return *std::move(argument);
}

void MissingArgument(Dos& dos, std::string_view keyword) {
  Console& console = dos.console();
  console.WriteLine(LineKind::kError, Join({"Parameter missing, command :", keyword}));
  console.WriteText("Correct this problem and run again !");
  console.WriteLineEnd();
  dos.Halt(Stop::End(kMissingArgumentStatus));
}

void StopAtMissingArgument::MissingArgument(std::string_view /*file*/, int /*line*/,
                                            std::string_view keyword) {
  // The qualifier is needed: inside the class the plain name finds this three-parameter member,
  // which hides the free function.
  orbilex::MissingArgument(dos_, keyword);
}

}  // namespace orbilex
