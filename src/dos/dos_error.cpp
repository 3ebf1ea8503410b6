/*
 * Builds the error line for a DOS status: one function picks the wording, the other lets status 0
 * pass before anything reaches the console.
 */
#include "dos/dos_error.h"

#include <string>

#include "dos/console.h"
#include "dos/dos_codes.h"
#include "text/text_shaping.h"

namespace orbilex {

std::string DosErrorText(int code) {
  const std::string_view message = DosErrorMessage(code);
  return message.empty() ? "DOS error " + DecimalText(code) : std::string(message);
}

bool ReportDosError(Console& console, int code, std::string_view name) {
  if (code == 0) return false;
  console.WriteLineEnd();
  console.Error(DosErrorText(code) + " -> " + std::string(name));
  return true;
}

}  // namespace orbilex
