#pragma once

#include <string>
#include <string_view>

#include "board/area_source.h"
#include "text/code_page.h"

namespace orbilex {

class Dos;

// Whether the AREAFROMCTL file is read as an areas.toml: its name ends in ".toml".
bool IsTomlAreasFile(std::string_view path);

// Where the board's maximus.toml lies when path is an areas file in its standard place,
// <config>/areas/file/areas.toml: <config>/maximus.toml. Empty elsewhere.
std::string MaximusTomlBeside(std::string_view path);

// The next-generation board's areas.toml: each [[area]] table in file order, `description` the
// title, `download` the directory, `filelist` the list when not empty, `types` and `acs` as a
// 3.x area's Type and ACS, the tag `name`, or <key>.<name> when `division` holds the key of a
// [[division]] table. Relative paths are joined to sys_path of the board's maximus.toml. The
// file's text is UTF-8: titles become the board's code page, paths the host's names. Invalid TOML,
// or a key of the wrong type, is one console line naming the file and the line, and the run stops.
class TomlAreas final : public AreaSource {
 public:
  TomlAreas(Dos& dos, std::string_view path, const AreaExclusions& exclusions, const CodePage& page)
      : dos_(dos), path_(path), exclusions_(exclusions), page_(page) {}
  void ReadAreas(InputFile& file, AreaFiller& filler) override;

 private:
  Dos& dos_;
  std::string path_;
  const AreaExclusions& exclusions_;
  const CodePage& page_;
};

}  // namespace orbilex
