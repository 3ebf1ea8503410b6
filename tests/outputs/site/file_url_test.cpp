/*
 * Checks the two steps that turn a download template into a link: IsAcceptedFileUrl decides
 * whether a template may be used, and FileUrl fills in area, tag and name. The first judges the
 * template before a value is known, so the second table has to show that a value cannot bring in a
 * scheme or a path separator: a name of "javascript:x" leaves as "javascript%3Ax".
 */
#include "outputs/site/file_url.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(FileUrlTest, OnlyHttpHttpsAndRelativeTemplatesAreAccepted) {
  struct Case {
    std::string url;
    bool accepted;
  };
  // Schemes are compared without regard to case and as a whole, so "HTTPS:" passes and "httpx:"
  // does not. A double slash matters only at the start: "dl//{name}" stays a relative path.
  const Case cases[] = {
      {"http://bbs.example/files/{area}/{name}", true},
      {"HTTPS://bbs.example/{name}", true},
      {"files/{tag}/{name}", true},
      {"/download?f={name}", true},
      {"/\\cdn.example/{name}", true},  // the backslash is encoded below
      {"dl//{name}", true},
      {"{name}", true},
      {"dl/{name}?at=12:00", true},  // the ":" follows a "/"
      {"", true},
      {"javascript:alert(1)", false},
      {"JavaScript:{name}", false},
      {"data:text/html,<b>", false},
      {"file:///etc/passwd", false},
      {"ftp://bbs.example/{name}", false},
      {" javascript:x", false},   // a browser would trim the blank
      {"java\tscript:x", false},  // and drop the tab
      {"{name}:x", false},
      {"httpx:{name}", false},
      {"//cdn.example/{name}", false},  // another host, over the page's own scheme
      {"//{name}", false},
      {"///x/{name}", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAcceptedFileUrl(c.url), c.accepted) << c.url;
}

TEST(FileUrlTest, PlaceholdersArePercentEncodedAndTheTemplateKeepsNoUnsafeCharacter) {
  struct Case {
    std::string url;
    int area;
    std::string tag;
    std::string name;
    std::string expanded;
  };
  // A "/" of the template is structure and stays, while the same character in a value becomes %2F.
  // An unknown or unclosed placeholder is kept as text, with its braces encoded.
  const Case cases[] = {
      {"files/{area}/{name}", 7, "", "PKZ204G.EXE", "files/7/PKZ204G.EXE"},
      {"f/{tag}/{name}", 7, "", "a", "f/7/a"},  // no tag: the number
      {"f/{tag}/{name}", 7, "util", "a", "f/util/a"},
      {"{name}", 1, "", "a b&c/d?e#f%g", "a%20b%26c%2Fd%3Fe%23f%25g"},
      {"{name}", 1, "", "\"<x>'", "%22%3Cx%3E%27"},
      {"{name}", 1, "", "caf\x82", "caf%C3%A9"},  // the UTF-8 bytes of the CP437 text
      {"{name}", 1, "", "-._~", "-._~"},
      {"{name}", 1, "", "javascript:x", "javascript%3Ax"},
      {"{tag}", 2, "a/../b", "", "a%2F..%2Fb"},
      {"x/{nope}/{name", 1, "", "n", "x/%7Bnope%7D/%7Bname"},
      {"a b\t\"<>\\^`|", 1, "", "", "a%20b%09%22%3C%3E%5C%5E%60%7C"},
      {"{area}{area}", 12, "", "", "1212"},
      {"/\\cdn.example/{name}", 1, "", "n", "/%5Ccdn.example/n"},  // never "//": this host
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUrl(c.url, c.area, c.tag, c.name, CodePageOf(437)), c.expanded)
        << c.url << " " << c.name;
  }
}

}  // namespace
}  // namespace orbilex
