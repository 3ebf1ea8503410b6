/*
 * Turns a DOS code into a console error line, built piece by piece.
 */
#include "driver/dos_error.h"

#include "platform/console.h"
#include "platform/dos_codes.h"

namespace orbilex {

bool ReportDosError(Console& console, int code, std::string_view name) {
  const std::string_view message = DosErrorMessage(code);
  // Tested before anything is written, so a code without a message leaves an unfinished line as it
  // is.
  if (message.empty()) return false;
  console.WriteLineEnd();
  console.WriteText("Error : ");
  console.WriteText(message);
  console.WriteText(" -> ");
  console.WriteText(name);
  console.WriteLineEnd();
  return true;
}

}  // namespace orbilex
