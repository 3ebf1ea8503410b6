#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/bounded.h"
#include "text/code_page.h"

namespace orbilex {

inline constexpr int kDefaultNewDays = 7;

// The order of a date's parts (DATEFORMAT): MM-DD-YY as DOS's DIR shows it, DD-MM-YY, or
// YYYY-MM-DD.
enum class DateFormat { kMdy, kDmy, kIso };

// The order of each area's files in the new-files listing (NEWSORT): as listed, or newest first.
enum class NewSort { kList, kDate };
inline constexpr int kMaxNewDays = 3650;

// The options of the configuration file, one field per keyword, with their defaults. Filled by
// ReadConfiguration and only read afterwards. Each field is named after its keyword (ALLFNAME
// gives AllFName), as the board's own documentation names the options.
struct Settings {
  Bounded<57> ExcludeDrive;
  std::int16_t ColBeginComment = 0;
  Bounded<255> BannerFile;  // a path cut short would name another file
  bool ShowBytesArea = false;
  bool ShowEstimatedTime = false;
  bool Caps = false;
  bool BuildAreaIndex = false;
  Bounded<255> AllFName{"ALLFILES.BBS"};  // the listing's path
  Bounded<11> StrForFile{"   FILES   "};
  Bounded<57> StrForDesc{"                       DESCRIPTION                       "};
  bool ExtractFreeDown = false;
  bool Colors = false;
  Bounded<10> FileNameColor;
  Bounded<10> FileSizeColor;
  Bounded<10> FileCommentColor;
  Bounded<10> ShowBytesColor;
  Bounded<10> AreaHeaderColor;
  Bounded<10> AreaIndexColor;
  // An area's totals line: "<SbString1> <bytes> <SbString2> <files> <SbString3>".
  Bounded<78> SbString1;
  Bounded<78> SbString2;
  Bounded<78> SbString3;
  Bounded<78> IndexTitle;
  // The new-files listing: the files of the last NewDays days, in the listing's own layout.
  Bounded<255> NewFName;  // empty: no new-files listing
  int NewDays = kDefaultNewDays;
  // The board's totals box after the last area block, in either listing.
  bool ShowBytesBoard = false;
  Bounded<78> BoardString1{"This board offers"};
  Bounded<78> BoardString2{"bytes in"};
  Bounded<78> BoardString3{"files"};
  // Further forms of the listing, each written only when its path is set.
  Bounded<255> Utf8FName;
  Bounded<255> HtmlFName;
  Bounded<255> JsonFName;
  // The board as a static web site in a directory of its own; each file name a link when
  // HtmlFileUrl (a template with {area}, {tag} and {name}) is set.
  Bounded<255> HtmlDir;
  Bounded<255> HtmlFileUrl;
  // The area control file the areas were imported from (AREAFROMCTL); empty when none was.
  Bounded<255> AreaFromCtl;
  // Each listed file's date after its size, in either listing.
  bool ShowFileDate = false;
  orbilex::DateFormat DateFormat = DateFormat::kMdy;
  // The run's time in UTC at the end of the footer line.
  bool ShowRunDate = false;
  // Files of an area's directory that no list line names, listed after the area's listed ones
  // with the description their archive carries (FILE_ID.DIZ), else UnlistedText.
  bool ListUnlisted = false;
  Bounded<78> UnlistedText{"(no description)"};
  // The configuration file the run reads, as the command line names it: no keyword sets it.
  Bounded<255> ConfigFName;
  // The new-files listing as a bulletin: its own index title, the days it covers after the
  // banner, its order, and its own totals text ("<files> NEWSTRING1 <bytes> NEWSTRING2").
  Bounded<78> NewTitle;  // empty: INDEXTITLE
  bool NewRange = false;
  orbilex::NewSort NewSort = NewSort::kList;
  Bounded<57> NewString1;
  Bounded<57> NewString2;
  // The JSON document's format: 1, or 2 with the texts as written, host paths and more counts.
  int JsonFormat = 1;
  // The code page of the board's texts (CODEPAGE): the UTF-8 copy, the HTML page and the JSON
  // document convert through it, and the board's texts are put in capitals by its letters.
  int CodePage = kDefaultCodePage;
};

// The code page the board's texts are written in.
inline const orbilex::CodePage& BoardCodePage(const Settings& settings) {
  return CodePageOf(settings.CodePage);
}

// A file the run writes: its keyword and its path as configured.
struct OutputPath {
  std::string_view keyword;
  std::string_view path;
};

// The files the run writes, in the order they are created and put in place, the listing first,
// and the web site's directory last; those not asked for are left out.
inline std::vector<OutputPath> OutputPaths(const Settings& settings) {
  std::vector<OutputPath> paths;
  for (const OutputPath& output :
       {OutputPath{"ALLFNAME", settings.AllFName}, OutputPath{"UTF8FNAME", settings.Utf8FName},
        OutputPath{"HTMLFNAME", settings.HtmlFName}, OutputPath{"JSONFNAME", settings.JsonFName},
        OutputPath{"NEWFNAME", settings.NewFName}, OutputPath{"HTMLDIR", settings.HtmlDir}}) {
    if (!output.path.empty()) paths.push_back(output);
  }
  return paths;
}

}  // namespace orbilex
