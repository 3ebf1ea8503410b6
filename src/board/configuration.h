#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "board/area_table.h"
#include "board/reading_observer.h"
#include "board/settings.h"

namespace orbilex {

class Dos;

// What a configuration keyword takes, for the check of a configuration.
enum class ArgumentKind {
  kText,       // stored cut to its width (STRFORFILE and STRFORDESC centred in it)
  kSwitch,     // turned on by ON
  kNumber,     // COLBEGINCOMMENT's number
  kDays,       // NEWDAYS: a number of days
  kColour,     // the parameters of an ANSI colour sequence
  kArea,       // AREAPATH and AREANAME: a slot of the area table
  kAreaCount,  // MAXAREAS: the number of slots
  kCodePage,   // CODEPAGE: one of the code pages known, else the run stops
  kChoice,     // one word of its choices, in any letter case; anything else is the first
};

struct KeywordInfo {
  std::string_view keyword;
  ArgumentKind kind = ArgumentKind::kText;
  std::size_t width = 0;  // characters kept of a text; 0 for switches and numbers
  // The setter drops the argument's outer blanks before it cuts the text to width.
  bool trims = false;
  std::string_view choices = {};  // kChoice: the words it takes, blank-separated, default first
};

// How many characters keyword's field receives of argument before it is cut to its width.
std::size_t StoredLength(const KeywordInfo& info, std::string_view argument);

// The keywords the configuration file knows, in the order a line's keyword is compared with them.
std::span<const KeywordInfo> ConfigurationKeywords();

// Reads the configuration file name (ConfigurationFileName) into settings and areas, then imports
// the areas of the area control file when an AREAFROMCTL line asked for it. Ends the run itself
// when the file cannot be opened or a keyword lacks its argument. With an observer (the check) the
// reading is the same but silent, and a missing argument is no stop. An AREATREE's directories
// are listed by up to tree_threads threads.
void ReadConfiguration(Dos& dos, std::string_view name, Settings& settings, AreaTable& areas,
                       ReadingObserver* observer = nullptr, int tree_threads = 1);
// The configuration file's path as the reading opens it: the command line's word, else
// ORBILEX.CFG.
Text ConfigurationFileName(std::optional<std::string_view> word);

// COLBEGINCOMMENT's number: optional blanks and sign, then decimal digits or "$" and hexadecimal
// digits, to the end of the text; anything else gives 0. The low 16 bits are kept, signed.
std::int16_t ParseColumnNumber(std::string_view argument);
// The same, but none for a text that is not such a number.
std::optional<std::int16_t> ReadColumnNumber(std::string_view argument);

// The position of argument, upper-cased, among the blank-separated words of choices; none when
// it is none of them.
std::optional<std::size_t> ReadChoice(std::string_view choices, std::string_view argument);

// NEWDAYS's number: decimal digits alone, from 1 to 3650; anything else gives the default of 7.
int ParseNewDays(std::string_view argument);
// The same, but none for a text that is not such a number.
std::optional<int> ReadNewDays(std::string_view argument);

// CODEPAGE's number: one of kCodePageNumbers, in decimal digits alone; none for anything else.
std::optional<int> ReadCodePage(std::string_view argument);
// The stop of a CODEPAGE that is not one of them, after the word "Error : ".
std::string UnknownCodePage(std::string_view argument);

// MAXAREAS's number: decimal digits alone, from 1 to 10,000; none for anything else.
std::optional<int> ReadAreaCapacity(std::string_view argument);

}  // namespace orbilex
