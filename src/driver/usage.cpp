/*
 * Holds the fixed texts for the help and version output. Both functions return views of string
 * literals, so nothing is built at run time and a view stays valid for the whole run. Printing is
 * left to the caller.
 */
#include "driver/usage.h"

namespace orbilex {

std::string_view UsageText() {
  // Adjacent literals join into one string, so each help line needs its own \n inside the quotes;
  // without it two lines run together. Descriptions begin after 17 characters, as in two spaces,
  // "-V, --version" and two more, and continuation lines are padded to the same width. A backslash
  // meant for the reader is written twice. The keyword lists are plain text, so a keyword added
  // elsewhere appears here only when it is typed in.
  return "Usage: orbilex [-q] [CONFIG]\n"
         "       orbilex [-q] --check [CONFIG]\n"
         "       orbilex -h | --help | -V | --version\n"
         "\n"
         "Builds the board's all-files listing from each file area's FILES.BBS list:\n"
         "every listed file that is really in the area's directory, with its stored\n"
         "name, its size and its description. CONFIG is the configuration file,\n"
         "ORBILEX.CFG in the current directory when none is given; options may stand\n"
         "before or after it, up to a word \"--\", and further words are ignored.\n"
         "\n"
         "Options:\n"
         "  --check        read the configuration and every list and area directory as\n"
         "                 a run does, write nothing, and report each mistake: unknown\n"
         "                 keywords, values a run passes by, missing directories and\n"
         "                 lists, listed files that are missing, files no list names;\n"
         "                 exit status 1 when there is a finding\n"
         "  -q, --quiet    show only error and warning lines (with --check: findings)\n"
         "  -h, --help     print this text and exit\n"
         "  -V, --version  print the version and exit\n"
         "\n"
         "Configuration keywords, one per line as KEYWORD argument (switches take ON):\n"
         "  File areas     AREAPATH AREANAME AREAFROMCTL CTLEXCLUDEAREA EXCLUDEDRIVE\n"
         "                 CTLEXCLUDEACS\n"
         "  Listing file   ALLFNAME BANNERFILE BUILDAREAINDEX INDEXTITLE\n"
         "  New files      NEWFNAME NEWDAYS\n"
         "  Other forms    UTF8FNAME HTMLFNAME JSONFNAME\n"
         "  Area totals    SHOWBYTESAREA SBSTRING1 SBSTRING2 SBSTRING3\n"
         "  Board totals   SHOWBYTESBOARD BOARDSTRING1 BOARDSTRING2 BOARDSTRING3\n"
         "  Entries        SHOWESTIMATEDTIME COLBEGINCOMMENT STRFORFILE STRFORDESC\n"
         "                 EXTRACTFREEDOWN CAPS\n"
         "  Colours        COLORS FILENAMECOLOR FILESIZECOLOR FILECOMMENTCOLOR\n"
         "                 AREAHEADERCOLOR SHOWBYTESCOLOR AREAINDEXCOLOR\n"
         "\n"
         "AREAFROMCTL reads the board's 2.x AREA.CTL, 3.x FILEAREA.CTL or areas.toml.\n"
         "DOS drives map to host directories: with ORBILEX_DRIVE_C=/srv/bbs the path\n"
         "C:\\FILES\\UTIL is /srv/bbs/FILES/UTIL. NO_COLOR turns the console's colours off.\n"
         "Exit status 0 means the listing was written.\n"
         "\n"
         "The manual: man orbilex. A commented example configuration and a demo board\n"
         "are in share/doc/orbilex under the installation prefix (/usr/share/doc/orbilex\n"
         "for the Debian package).\n";
}

// ORBILEX_VERSION has to expand to a string literal, because it is joined to its neighbours by
// adjacency; a variable or a bare number there would not compile.
std::string_view VersionText() { return "orbilex " ORBILEX_VERSION "\n"; }

}  // namespace orbilex
