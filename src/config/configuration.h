#pragma once

#include <cstdint>
#include <string_view>

#include "areas/area_table.h"
#include "config/settings.h"

namespace orbilex {

class Dos;

// Reads the configuration file (the first command-line word, else ORBILEX.CFG) into settings and
// areas, then imports the areas of the area control file when an AREAFROMCTL line asked for it.
// Ends the run itself when the file cannot be opened or a keyword lacks its argument.
void ReadConfiguration(Dos& dos, Settings& settings, AreaTable& areas);

// COLBEGINCOMMENT's number: optional blanks and sign, then decimal digits or "$" and hexadecimal
// digits, to the end of the text; anything else gives 0. The low 16 bits are kept, signed.
std::int16_t ParseColumnNumber(std::string_view argument);

// NEWDAYS's number: decimal digits alone, from 1 to 3650; anything else gives the default of 7.
int ParseNewDays(std::string_view argument);

}  // namespace orbilex
