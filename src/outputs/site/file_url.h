#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace orbilex {

// HTMLFILEURL: the link of each file's name, from a template whose placeholders {area} (the
// area's number), {tag} (its imported tag, else the number) and {name} (the stored name) are
// filled in percent-encoded (RFC 3986: only unreserved characters stay).
//
// Whether a template may be used: it begins with "http:" or "https:" (in any letter case) or
// has no scheme at all (a relative URL); anything else ("javascript:", "data:", "file:") could
// run or reach what a web page must not. A network-path reference ("//host/...") names another
// host without saying how to reach it, and is refused: it must give its http: or https:.
bool IsAcceptedFileUrl(std::string_view url_template);

// The link for one file. Texts are bytes of the board's code page; the result is UTF-8 and holds
// only printable ASCII: the template's own characters outside it are percent-encoded as well.
std::string FileUrl(std::string_view url_template, int area, std::string_view tag,
                    std::string_view name, const CodePage& page);

}  // namespace orbilex
