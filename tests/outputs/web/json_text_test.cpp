/*
 * Compares two writers of JSON strings with the JSON library's own dump of the same text, so that
 * the library sets the expected escapes. AppendJsonString takes UTF-8; AppendJsonBoardText takes
 * bytes of a code page, which Utf8Of converts for the library's side.
 */
#include "outputs/web/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "text/code_page.h"

namespace orbilex {
namespace {

// What the JSON library writes for the string utf8.
std::string LibraryDump(const std::string& utf8) { return nlohmann::ordered_json(utf8).dump(); }

TEST(JsonTextTest, StringsAsTheJsonLibraryWritesThem) {
  // The row with a zero byte gives its length, 12, because a plain C string would end after "nul
  // ".
  const std::string cases[] = {
      "",
      "plain text",
      "quote \" backslash \\ slash /",
      "tab\tline\nfeed\rform\fback\b",
      std::string("nul \0 inside", 12),
      "\x01\x1A\x1B\x1F\x7F",
      "caf\xC3\xA9 \xE2\x94\x80 \xF0\x9F\x93\x81",
      "\"\"\\\\",
  };
  for (const std::string& utf8 : cases) {
    SCOPED_TRACE(utf8);
    // Text already in the buffer shows that the call appends and leaves what was there.
    std::string json = "before:";
    AppendJsonString(json, utf8);
    EXPECT_EQ(json, "before:" + LibraryDump(utf8));
  }
  // Stops at 0x7F, since a single byte from 0x80 up is not valid UTF-8 and the library's dump
  // throws on it.
  for (int b = 0; b < 0x80; ++b) {
    SCOPED_TRACE(b);
    const std::string one(1, static_cast<char>(b));
    std::string json;
    AppendJsonString(json, one);
    EXPECT_EQ(json, LibraryDump(one));
  }
}

TEST(JsonTextTest, BoardTextsAsTheirUtf8Escaped) {
  // Every byte of every code page, alone and among others, against the library's dump of the
  // text's UTF-8 form.
  for (const int number : kCodePageNumbers) {
    const CodePage& page = CodePageOf(number);
    std::string all;
    for (int b = 0; b < 256; ++b) {
      const std::string one(1, static_cast<char>(b));
      std::string json;
      AppendJsonBoardText(json, one, page);
      EXPECT_EQ(json, LibraryDump(Utf8Of(page, one))) << "code page " << number << ", byte " << b;
      all += one;
      all += 'x';
    }
    std::string json;
    AppendJsonBoardText(json, all, page);
    EXPECT_EQ(json, LibraryDump(Utf8Of(page, all))) << "code page " << number;
  }
}

}  // namespace
}  // namespace orbilex
