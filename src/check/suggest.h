#pragma once

#include <string_view>

#include "dos/stop.h"

namespace orbilex {

class Dos;

// "orbilex --suggest=N": the list lines that area N's list lacks, one per file of its directory
// that no list line names, in byte order of name, written to standard output alone in code page
// 437 with CR LF, so that they can be appended to the list as they stand: the name padded to 12
// columns and one blank (a longer name and one blank), the first line of the description its
// archive carries, each further line as a continuation line, or "(no description)". A name
// holding a blank is left out: no list line can name it. An area whose list is not there yet
// (its directory is) gets a line for every file. Reads the configuration as a run does and
// changes nothing; its problem lines go to standard error. area_word is N as given; one that is
// no area number of the run ends it with "Error : --suggest=<N> names no area" and status 1.
// Gives how it ends: the stop the driver ends it with.
[[nodiscard]] Stop RunSuggest(Dos& dos, std::string_view configuration, std::string_view area_word);

}  // namespace orbilex
