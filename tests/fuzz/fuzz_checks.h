#pragma once

#include <string>
#include <string_view>

// The properties the fuzz targets hold the program to, over the in-memory host. Each check runs
// the code on one input and gives the empty text when everything held, else what broke. The
// libFuzzer targets abort on a broken property; the unit tests replay the corpus through them.
namespace orbilex::fuzz {

// The input is a configuration file: the tokenizer on each of its lines, then the whole reader.
std::string CheckConfiguration(std::string_view bytes);

// The input is an area control file (2.x, 3.x or both); its first byte also picks the
// exclusions.
std::string CheckAreaImport(std::string_view bytes);

// The input is an areas.toml; its first byte also picks the board's maximus.toml, the
// exclusions and how the host names paths.
std::string CheckTomlImport(std::string_view bytes);

// The input's first bytes give the settings, area titles and directory contents; the rest holds
// up to three file lists, separated by 0x1E. The listing written is taken apart row by row; the
// JSON document, the HTML page and the new-files listing (every file new, and none) that the same
// scan feeds are held to what the listing shows.
std::string CheckListing(std::string_view bytes);

// The input is an upload in a file area: the description its archive carries, and the text
// rules on its bytes as they stand, keep to ten trimmed lines of 45 characters without control
// bytes; the reading leaves no file open and makes or changes none.
std::string CheckArchiveDescription(std::string_view bytes);

}  // namespace orbilex::fuzz
