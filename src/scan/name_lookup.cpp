/*
 * Tries a line's whole first word in the directory, then, if that fails and the word is over 12
 * characters long, the 12-column name field.
 */
#include "scan/name_lookup.h"

namespace orbilex {
NamedFile LookUpNameLine(DosPaths& paths, std::string_view directory, const ListLine& line) {
  NamedFile listed;
  const std::string_view word = line.FirstWord();
  if (word.empty()) return listed;
  listed.found = paths.FindFile(directory, word);
  listed.name = word;
  listed.description = line.DescriptionAfterWord(word);
  if (listed.found.status == 0 || word.size() <= kListNameField) return listed;
  FoundFile by_field = paths.FindFile(directory, line.NameField());
  // When both lookups fail, the first word's result, name and description are kept.
  if (by_field.status != 0) return listed;
  listed.found = std::move(by_field);
  listed.name = line.NameField();
  listed.description = line.DescriptionAfterField();
  return listed;
}

}  // namespace orbilex
