#include "driver/dos_error.h"

#include "platform/console.h"

namespace orbilex {
namespace {

struct Message {
  int code;
  std::string_view text;
};

constexpr Message kMessages[] = {
    {2, "File not found"},  {3, "Path not found"},    {5, "Access denied"},
    {6, "Invalid handle"},  {8, "Not enough memory"}, {10, "Invalid environment"},
    {11, "Invalid format"}, {18, "No more files"},
};

}  // namespace

bool ReportDosError(Console& console, int code, std::string_view name) {
  for (const Message& m : kMessages) {
    if (m.code != code) continue;
    console.WriteLineEnd();
    console.WriteText("Error : ");
    console.WriteText(m.text);
    console.WriteText(" -> ");
    console.WriteText(name);
    console.WriteLineEnd();
    return true;
  }
  return false;
}

}  // namespace orbilex
