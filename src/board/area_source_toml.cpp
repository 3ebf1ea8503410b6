#include "board/area_source_toml.h"

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <set>

#include "board/toml_limits.h"
#include "dos/dos.h"
#include "host/path_separator.h"
#include "text/code_page.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kTomlErrorStatus = 1;

bool SameWord(std::string_view a, std::string_view b) { return UpperStr(a) == UpperStr(b); }

// The whole file, or none when it is larger than the parser is given: it is read no further.
std::optional<std::string> WholeFile(InputFile& file) {
  std::string bytes;
  char block[65536];
  while (const std::size_t got = file.ReadBlock(block, sizeof block)) {
    bytes.append(block, got);
    if (bytes.size() > kMostTomlBytes) return std::nullopt;
  }
  return bytes;
}

// UTF-8 as the board's text for the console and the listing: its code page's bytes ("?" for a
// character outside it), tabs read as blanks, other control characters dropped.
std::string BoardText(const CodePage& page, std::string_view utf8) {
  std::string bytes;
  FromUtf8(page, utf8, bytes);
  std::string text;
  for (const char c : bytes) {
    if (c == '\t') {
      text.push_back(kBlank);
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      text.push_back(c);
    }
  }
  return text;
}

bool IsAbsolute(std::string_view path) {
  if (!path.empty() && IsSeparator(path[0])) return true;
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// A relative path joined to the board's directory, with that directory's own kind of separator.
std::string FromBoard(std::string_view sys_path, std::string_view path) {
  if (sys_path.empty() || path.empty() || IsAbsolute(path)) return std::string(path);
  std::string joined(sys_path);
  if (!IsSeparator(joined.back()))
    joined.push_back(joined.find('/') != std::string::npos ? '/' : '\\');
  return joined.append(path);
}

// The reading of one TOML file: its keys, and the stop that names the file and the line.
class TomlFile {
 public:
  TomlFile(Dos& dos, std::string_view path) : dos_(dos), path_(path) {}

  toml::table Parse(InputFile& file) {
    const std::optional<std::string> text = WholeFile(file);
    if (!text) {
      Stop(1, Join({"the file is larger than ", DecimalText(kMostTomlBytes >> 20), " MiB"}).str());
      return {};
    }
    if (const auto line = LineOfOverlongKey(*text)) {
      Stop(*line, Join({"a key of more than ", DecimalText(kMostTomlKeyParts), " parts"}).str());
      return {};
    }
    toml::parse_result result = toml::parse(*text);
    if (!result) {
      Stop(result.error().source().begin.line, result.error().description());
      return {};
    }
    return std::move(result).table();
  }

  // The string at key, empty when the key is missing.
  std::string String(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return {};
    if (const auto* value = node->as_string()) return value->get();
    WrongType(*node, key, "a string");
    return {};
  }

  // The array at key, none when the key is missing.
  const toml::array* Array(const toml::table& table, std::string_view key, const char* what) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return nullptr;
    if (const auto* array = node->as_array()) return array;
    WrongType(*node, key, what);
    return nullptr;
  }

  const toml::table& TableIn(const toml::node& node, std::string_view key) {
    if (const auto* table = node.as_table()) return *table;
    WrongType(node, key, "an array of tables");
    static const toml::table kNone;
    return kNone;
  }

  const std::string& StringIn(const toml::node& node, std::string_view key) {
    if (const auto* value = node.as_string()) return value->get();
    WrongType(node, key, "an array of strings");
    static const std::string kNone;
    return kNone;
  }

 private:
  // The stop of a key of the wrong type; what the accessor then gives is empty.
  void WrongType(const toml::node& node, std::string_view key, std::string_view what) {
    Stop(node.source().begin.line, Join({"the key ", key, " must be ", what}).str());
  }

  // The import's error line, then the run's stop 1. The reading returns at its next step.
  void Stop(std::uint32_t line, std::string_view message) {
    Console& console = dos_.console();
    console.WriteLineEnd();
    // One bounded text, its "Error : " included, as the import has always cut it.
    console.WriteLine(LineKind::kError, Join({"Error : ", path_, ", line ", DecimalText(line),
                                              " : ", BoardText(CodePageOf(437), message)}));
    dos_.Halt(orbilex::Stop::End(kTomlErrorStatus));
  }

  Dos& dos_;
  std::string_view path_;
};

// sys_path of the board's maximus.toml (UTF-8); empty when the file or the key is missing.
std::string SysPath(Dos& dos, const std::string& maximus_path) {
  InputFile file(dos);
  if (file.OpenForReading(maximus_path) != 0) return {};
  TomlFile toml(dos, maximus_path);
  const toml::table root = toml.Parse(file);
  if (const int status = file.CloseFile(); status != 0) {
    dos.FatalStop(status, "close failed", maximus_path);
    return {};
  }
  return toml.String(root, "sys_path");
}

}  // namespace

bool IsTomlAreasFile(std::string_view path) {
  return path.size() >= 5 && SameWord(path.substr(path.size() - 5), ".toml");
}

std::string MaximusTomlBeside(std::string_view path) {
  // The last three components must be areas, file and areas.toml; what stands before them is
  // the board's config folder, the current directory when nothing does.
  constexpr std::string_view kTail[] = {"areas.toml", "file", "areas"};
  std::size_t end = path.size();
  for (const std::string_view expected : kTail) {
    std::size_t begin = end;
    while (begin > 0 && !IsSeparator(path[begin - 1])) --begin;
    if (!SameWord(path.substr(begin, end - begin), expected)) return {};
    if (expected == "areas") return std::string(path.substr(0, begin)) + "maximus.toml";
    if (begin == 0) return {};
    end = begin - 1;
  }
  return {};
}

void TomlAreas::ReadAreas(InputFile& file, AreaFiller& filler) {
  TomlFile toml(dos_, path_);
  const toml::table root = toml.Parse(file);
  if (dos_.Stopped()) return;
  const std::string maximus = MaximusTomlBeside(path_);
  const std::string sys_path = maximus.empty() ? std::string() : SysPath(dos_, maximus);
  if (dos_.Stopped()) return;

  std::set<std::string> division_keys;
  if (const toml::array* divisions = toml.Array(root, "division", "an array of tables")) {
    for (const toml::node& node : *divisions) {
      const std::string key = toml.String(toml.TableIn(node, "division"), "key");
      if (!key.empty()) division_keys.insert(key);
    }
  }

  const toml::array* areas = toml.Array(root, "area", "an array of tables");
  if (areas == nullptr) return;
  for (const toml::node& node : *areas) {
    const toml::table& area = toml.TableIn(node, "area");
    const std::string name = toml.String(area, "name");
    const std::string division = toml.String(area, "division");
    const std::string tag =
        !division.empty() && division_keys.count(division) ? division + "." + name : name;

    ControlFileArea record;
    record.line = static_cast<int>(area.source().begin.line);
    record.tag = BoardText(page_, tag);
    record.title = Trim(BoardText(page_, toml.String(area, "description")));
    record.acs = BoardText(page_, toml.String(area, "acs"));
    if (const toml::array* types = toml.Array(area, "types", "an array of strings")) {
      for (const toml::node& type : *types) ApplyTypeWord(record, toml.StringIn(type, "types"));
    }

    // Paths become the host's names; one the host cannot name skips its area, said once.
    std::string unnameable;
    const auto host_name = [&](std::string_view key) {
      const std::string utf8 =
          WithoutControlCharacters(FromBoard(sys_path, toml.String(area, key)));
      std::string host_bytes;
      if (!dos_.host().NameFromUtf8(utf8, host_bytes)) {
        FromUtf8(page_, utf8, host_bytes);
        if (unnameable.empty()) unnameable = host_bytes;
      }
      return host_bytes;
    };
    record.directory = host_name("download");
    record.list = host_name("filelist");
    if (dos_.Stopped()) return;  // a key of the wrong type
    if (!unnameable.empty()) {
      if (const LeftOutReason reason = WhyLeftOut(exclusions_, record);
          reason != LeftOutReason::kKept) {
        filler.LeftOut(record, reason);
      } else {
        Console& console = dos_.console();
        console.Warning(Join(
            {"area ", record.tag, " skipped, this system cannot name its path -> ", unnameable}));
      }
      continue;
    }
    KeepUnlessLeftOut(filler, exclusions_, record);
  }
}

}  // namespace orbilex
