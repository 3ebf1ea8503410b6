/*
 * Prints a DOS error as a line of its own and returns whether there was one, so callers can pass a
 * status in without testing it first.
 */
#include "platform/dos_error.h"

#include <string>

#include "platform/console.h"
#include "platform/dos_codes.h"
#include "text/text_helpers.h"

namespace orbilex {

bool ReportDosError(Console& console, int code, std::string_view name) {
  if (code == 0) return false;
  std::string unnamed;
  std::string_view message = DosErrorMessage(code);
  // unnamed owns the built text, because message is only a view of it.
  if (message.empty()) message = unnamed = "DOS error " + DecimalText(code);
  console.WriteLineEnd();
  console.WriteText("Error : ");
  console.WriteText(message);
  console.WriteText(" -> ");
  console.WriteText(name);
  console.WriteLineEnd();
  return true;
}

}  // namespace orbilex
