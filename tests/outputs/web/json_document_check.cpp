// Reads a JSON document that orbilex wrote and checks its shape; prints the name of every listed
// file, one a line, as a browser's serialised DOM shows it in text ("&", "<", ">" and the
// no-break space as entities), for the page's check in a real browser.
//
// With --texts it prints every area's title and every file's description and continuation
// lines instead, in the same form, for the check of a board's code page.
//
//   orbilex_json_check FILE [--texts]
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string AsDomText(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '&') {
      text += "&amp;";
    } else if (c == '<') {
      text += "&lt;";
    } else if (c == '>') {
      text += "&gt;";
    } else if (utf8.compare(i, 2, "\xC2\xA0") == 0) {
      text += "&nbsp;";
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

int Fail(const std::string& why) {
  std::cerr << "orbilex_json_check: " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool texts = argc == 3 && std::string(argv[2]) == "--texts";
  if (argc != 2 && !texts) return Fail("usage: orbilex_json_check FILE [--texts]");
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::ordered_json doc;
  try {
    doc = nlohmann::ordered_json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    return Fail(std::string(argv[1]) + ": not JSON: " + e.what());
  }
  if (!doc.is_object() || doc.begin().key() != "format" ||
      (doc["format"] != 1 && doc["format"] != 2)) {
    return Fail("\"format\": 1 or 2 does not come first");
  }
  // Format 2 counts each area's missing, unlisted and new files, and the board adds them up.
  const bool format2 = doc["format"] == 2;
  std::int64_t missing = 0;
  std::int64_t unlisted = 0;
  std::int64_t area_new_files = 0;
  for (const char* key : {"generator", "version", "started", "areas", "totals"}) {
    if (!doc.contains(key)) return Fail(std::string("no \"") + key + "\"");
  }
  // With a new-files listing every file is marked new or not, and the totals count them.
  const bool marks_new = doc["totals"].contains("new_files_listed");
  std::int64_t files = 0;
  std::int64_t new_files = 0;
  for (const auto& area : doc["areas"]) {
    if (texts) std::cout << AsDomText(area["title"].get<std::string>()) << "\n";
    for (const char* key :
         {"number", "title", "directory", "list", "files", "files_listed", "bytes_listed"}) {
      if (!area.contains(key)) return Fail(std::string("an area without \"") + key + "\"");
    }
    for (const auto& file : area["files"]) {
      for (const char* key :
           {"name", "size", "modified", "description", "free_download", "continuation"}) {
        if (!file.contains(key)) return Fail(std::string("a file without \"") + key + "\"");
      }
      if (file.contains("new") != marks_new) return Fail("a file's \"new\" mark is amiss");
      // Format 2 gives each continuation line as written too, one for one.
      if (format2 && (!file.contains("continuation_as_written") ||
                      file["continuation_as_written"].size() != file["continuation"].size())) {
        return Fail("a file's continuation_as_written is not one line for each continuation");
      }
      if (marks_new && file["new"].get<bool>()) ++new_files;
      if (!texts) {
        std::cout << AsDomText(file["name"].get<std::string>()) << "\n";
      } else {
        std::cout << AsDomText(file["description"].get<std::string>()) << "\n";
        for (const auto& line : file["continuation"]) {
          std::cout << AsDomText(line.get<std::string>()) << "\n";
        }
      }
      ++files;
    }
    if (area["files"].size() != area["files_listed"].get<std::size_t>()) {
      return Fail("an area's files_listed is not its number of files");
    }
    if (format2) {
      missing += area["missing"].get<std::int64_t>();
      unlisted += area["unlisted"].get<std::int64_t>();
      area_new_files += area["new_files"].get<std::int64_t>();
    }
  }
  if (format2 && (doc["totals"]["missing"] != missing || doc["totals"]["unlisted"] != unlisted ||
                  doc["totals"]["new_files"] != area_new_files)) {
    return Fail("the board's missing, unlisted or new_files is not the sum of its areas'");
  }
  if (doc["totals"]["files_listed"] != files) return Fail("the board's files_listed is wrong");
  if (marks_new && doc["totals"]["new_files_listed"] != new_files) {
    return Fail("the board's new_files_listed is not its number of new files");
  }
  return 0;
}
