/*
 * Holds the finished outputs of a scan against counts taken apart from it. The JSON document is
 * parsed and compared area by area, then by its totals; the HTML page is walked byte by byte for
 * stray markup and then searched for fixed strings whose number must fit the counts. Areas are
 * matched by position, so the counts must come in the order of the scan. The last function replays
 * logged events into a fresh all-files listing, to have a text that a new-files listing can be
 * compared with.
 */
#include "output_checks.h"

#include <array>
#include <nlohmann/json.hpp>

#include "check_support.h"
#include "outputs/cp437/allfiles_listing.h"

namespace orbilex::fuzz {
namespace {

using Json = nlohmann::json;

// Counts matches that do not overlap, as the search goes on behind the whole match: "aa" is found
// twice in "aaaa". what must not be empty, or it would be found at the same place without end.
std::int64_t Count(std::string_view text, std::string_view what) {
  std::int64_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++n;
  }
  return n;
}

// The elements the page is built of; a "<" that opens anything else came from the data.
bool IsOwnElement(std::string_view name) {
  // The size must equal the number of names. A spare element would be an empty view and would
  // match the empty name that a "<" followed by a space gives.
  static constexpr std::array<std::string_view, 25> kNames = {
      "!DOCTYPE", "html",  "head", "meta", "title", "style",   "body",  "pre",   "nav",
      "h1",       "h2",    "ul",   "li",   "a",     "section", "table", "thead", "tr",
      "th",       "tbody", "td",   "br",   "span",  "p",       "footer"};
  if (!name.empty() && name[0] == '/') name.remove_prefix(1);
  for (const std::string_view own : kNames) {
    if (name == own) return true;
  }
  return false;
}

bool IsEntity(std::string_view at) {
  for (const std::string_view entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"}) {
    if (at.substr(0, entity.size()) == entity) return true;
  }
  return false;
}

}  // namespace

void CheckJsonDocument(std::string_view document, const std::vector<AreaCounts>& areas) {
  Json doc;
  try {
    doc = Json::parse(document);
  } catch (const Json::exception& e) {
    Fail(std::string("the JSON document does not parse: ") + e.what());
  }
  REQUIRE(doc.is_object() && doc.value("format", 0) == 1, "the document's format is not 1");
  // A missing "areas" becomes null through this access and so fails the array test.
  REQUIRE(doc["areas"].is_array() && doc["areas"].size() == areas.size(),
          "the document does not hold every area");
  std::int64_t files = 0;
  std::uint64_t bytes = 0;
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const Json& area = doc["areas"][k];
    const AreaCounts& counts = areas[k];
    const std::string which = "area " + std::to_string(k + 1) + " of the document";
    REQUIRE(area["number"] == k + 1, which + " has another number");
    // The mark must be there exactly when the list could not be opened; such an area still needs
    // its "files" array.
    REQUIRE(area.contains("error") == !counts.listed, which + " has an error mark it should not");
    const Json& list = area["files"];
    REQUIRE(list.is_array() && static_cast<std::int64_t>(list.size()) == counts.files &&
                area["files_listed"] == counts.files && area["bytes_listed"] == counts.bytes,
            which + " does not count what the list gives");
    // Added up anew from the file objects, so that a right "bytes_listed" cannot hide a wrong size
    // in one of them.
    std::uint64_t sizes = 0;
    std::int64_t continuations = 0;
    for (const Json& file : list) {
      REQUIRE(file["name"].is_string() && file["description"].is_string() &&
                  file["modified"].is_string() && file["free_download"].is_boolean(),
              which + " holds a file object without its fields");
      REQUIRE(file["new"] == true, which + " holds a file not marked new");
      sizes += file["size"].get<std::uint64_t>();
      continuations += static_cast<std::int64_t>(file["continuation"].size());
    }
    REQUIRE(sizes == counts.bytes, which + ": its files' sizes do not add up to its bytes");
    REQUIRE(continuations == counts.continuations,
            which + " does not hold every continuation line");
    files += counts.files;
    bytes += counts.bytes;
  }
  const Json& totals = doc["totals"];
  REQUIRE(totals["areas"] == areas.size() && totals["files_listed"] == files &&
              totals["bytes_listed"] == bytes && totals["new_files_listed"] == files &&
              totals["new_bytes_listed"] == bytes,
          "the document's totals are not the sums of its areas");
}

void CheckHtmlPage(std::string_view page, const Settings& settings,
                   const std::vector<AreaCounts>& areas) {
  for (const char c : page) {
    // Unsigned, since a byte such as 0xC3 may be negative as a plain char and would then be taken
    // for a control byte.
    const auto b = static_cast<unsigned char>(c);
    REQUIRE(b >= 0x20 ? b != 0x7F : (c == '\t' || c == '\r' || c == '\n'),
            "the page holds the control byte " + Show(std::string_view(&c, 1)));
  }
  bool in_tag = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const char c = page[i];
    if (in_tag) {
      REQUIRE(c != '<', "a tag holds a \"<\": " + Show(page.substr(i > 40 ? i - 40 : 0, 80)));
      // The first ">" ends the tag, even inside a quoted value; the tag's real end is then
      // reported as a ">" outside a tag.
      in_tag = c != '>';
    } else if (c == '<') {
      // For "<td class=" the name is "td". With no space or ">" left, end is npos and substr cuts
      // the name off at the page's end.
      const std::size_t end = page.find_first_of(" >", i + 1);
      const std::string_view name = page.substr(i + 1, end - i - 1);
      REQUIRE(IsOwnElement(name),
              "the page holds a \"<\" of the data: " + Show(page.substr(i, 80)));
      in_tag = true;
    } else if (c == '>') {
      Fail("the page holds a \">\" outside a tag: " + Show(page.substr(i > 40 ? i - 40 : 0, 80)));
    } else if (c == '&') {
      REQUIRE(IsEntity(page.substr(i)),
              "the page holds an \"&\" that begins no entity: " + Show(page.substr(i, 40)));
    }
  }
  REQUIRE(!in_tag, "the page ends inside a tag");

  std::int64_t files = 0;
  std::int64_t breaks = 0;
  for (const AreaCounts& area : areas) {
    files += area.files;
    // Three files with two continuation lines between them ask for 2 breaks, or 5 with the
    // estimated time shown.
    breaks += area.continuations + (settings.ShowEstimatedTime ? area.files : 0);
  }
  REQUIRE(Count(page, "<section id=\"area-") == static_cast<std::int64_t>(areas.size()),
          "the page does not hold a section for every area");
  REQUIRE(Count(page, "<td class=\"name\">") == files, "the page does not hold every entry");
  // A "<br>" that came raw from the data passes the walk above as an own element, and shows here
  // as one too many.
  REQUIRE(Count(page, "<br>") == breaks,
          "the page does not hold a line break per continuation and time line");
  if (settings.BuildAreaIndex) {
    REQUIRE(Count(page, "<li><a href=\"#area-") == static_cast<std::int64_t>(areas.size()),
            "the page's index does not link every area");
  }
}

void WriteSelection(const EventLog& log, bool with_files, OutputFile& out, const Settings& settings,
                    const RunInfo& run) {
  AreaTable kept;
  kept.Prepare();
  std::vector<const EventLog::Area*> selected;
  for (const EventLog::Area& area : log.areas()) {
    if (!with_files || area.files.empty()) continue;
    selected.push_back(&area);
    // Read through the logged pointer, so the table that the scan's areas lay in must still exist.
    kept.AddPath(area.model.slot->AreaPath);
    kept.AddName(area.model.slot->AreaName);
  }
  AllFilesListing listing(out, settings, kept);
  listing.BeginRun(run);
  listing.Index(kept);
  for (std::size_t k = 1; k <= selected.size(); ++k) {
    const EventLog::Area& area = *selected[k - 1];
    ScannedArea model = area.model;
    // Areas are numbered anew without gaps: if the second of three listed nothing, the third
    // becomes 2. The slot must move to the new table along with the number.
    model.number = static_cast<int>(k);
    model.slot = &kept.Slot(model.number);
    listing.BeginArea(model);
    for (const EventLog::File& file : area.files) {
      ListedFile listed;
      listed.name = file.name;
      listed.size = file.size;
      listed.modified = file.modified;
      listed.description = file.description;
      listed.free_download = file.free_download;
      listing.Entry(listed);
      for (const std::string& line : file.continuations) listing.Continuation(line, {}, 0);
    }
    listing.EndArea(model, area.totals);
  }
  listing.EndRun();
}

}  // namespace orbilex::fuzz
