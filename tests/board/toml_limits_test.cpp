/*
 * Feeds short TOML texts to LineOfOverlongKey and compares the line it gives, counted from 1, for
 * the first key of more than 256 dotted parts, or nullopt if there is none. Real keys stand beside
 * strings, comments and quoted parts, whose dots separate nothing.
 */
#include "board/toml_limits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orbilex {
namespace {

std::string Parts(int n, std::string_view part = "a", std::string_view dot = ".") {
  std::string key(part);
  for (int k = 1; k < n; ++k) key.append(dot).append(part);
  return key;
}

TEST(TomlLimitsTest, TheFirstKeyOfTooManyPartsIsFoundOnItsLine) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::uint32_t> line;
  };
  const Case cases[] = {
      {"none", "a = 1\n[b.c]\nd.e = \"f.g.h\"\n", std::nullopt},
      {"256 parts", Parts(256) + " = 1\n", std::nullopt},
      {"257 parts", Parts(257) + " = 1\n", 1},
      {"a table header", "x = 1\n\n[" + Parts(257) + "]\n", 3},
      {"an array of tables", "[[" + Parts(300) + "]]\n", 1},
      {"blanks around the dots", Parts(257, "a", " . ") + " = 1\n", 1},
      {"quoted parts", Parts(257, "\"a.b\"") + " = 1\n", 1},
      {"literal parts", Parts(257, "'a'") + " = 1\n", 1},
      {"in an inline table", "x = { " + Parts(257) + " = 1 }\n", 1},
      {"a quoted part that holds the dots", "\"" + Parts(300) + "\" = 1\n", std::nullopt},
      {"in a string value", "x = \"" + Parts(300) + "\"\n", std::nullopt},
      {"in a literal value", "x = '" + Parts(300) + "'\n", std::nullopt},
      {"in a comment", "# " + Parts(300) + "\n", std::nullopt},
      {"in a multi-line string", "x = \"\"\"\n" + Parts(300) + "\n\"\"\"\n", std::nullopt},
      {"after a multi-line string", "x = '''\n\n'''\n" + Parts(257) + " = 1\n", 4},
      {"after an escaped quote", "x = \"\\\"\"\n" + Parts(257) + " = 1\n", 2},
      {"after escaped line ends", "x = \"\"\"\\\n\\\"\"\"\"\n" + Parts(257) + " = 1\n", 3},
      {"each line its own key", Parts(200) + "\n" + Parts(200) + " = 1\n", std::nullopt},
      {"a line of CR LF", "a = 1\r\n" + Parts(257) + " = 1\r\n", 2},
      {"an unterminated string", "x = \"" + Parts(300) + "\n" + Parts(257) + "=1", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(LineOfOverlongKey(c.text), c.line) << c.what;
}

}  // namespace
}  // namespace orbilex
