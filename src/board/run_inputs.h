#pragma once

#include <string>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/file_place.h"

namespace orbilex {

class Dos;

// A file the run reads and must never replace, and where it lands. The files in an area's
// directory are none of these: a listing kept in a download area is usual.
struct RunInput {
  enum class Kind { kConfiguration, kBanner, kControlFile, kMaximusToml, kList };
  Kind kind;
  int area = 0;      // kList: the area's number
  std::string path;  // as the configuration or the control file names it
  FilePlace place;
};

// The run's inputs that resolve to a place: the configuration file, the banner, the area control
// file and the maximus.toml beside an areas.toml, and each area's list. The lists of many areas
// are looked up by up to threads threads; the inputs are the same with any number.
std::vector<RunInput> RunInputs(Dos& dos, const Settings& settings, const AreaTable& areas,
                                int threads = 1);

}  // namespace orbilex
