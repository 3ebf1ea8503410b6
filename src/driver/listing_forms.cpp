#include "driver/listing_forms.h"

#include <string>

#include "ahead/thread_count.h"
#include "board/run_inputs.h"
#include "dos/dos.h"
#include "dos/dos_error.h"
#include "dos/file_place.h"
#include "outputs/site/file_url.h"
#include "outputs/site/site_directory.h"
#include "outputs/site/site_writer.h"
#include "outputs/web/formatting_threads.h"
#include "outputs/web/html_listing.h"
#include "outputs/web/json_listing.h"
#include "outputs/web/text_out.h"
#include "text/text_shaping.h"

namespace orbilex {

struct ListingForms::Output {
  Output(Dos& dos, std::string_view what_, std::string_view name_, OutputEncoding encoding,
         const CodePage& page)
      : what(what_), name(name_), file(dos, encoding, page) {}

  std::string_view what;  // as the console names it
  std::string_view name;  // the path as configured
  OutputFile file;
  std::unique_ptr<TextOut> text;        // the file as the writer's text goes into it
  std::unique_ptr<ListingSink> writer;  // none for the listing's copy and on a formatting thread
  bool copies_listing = false;          // the UTF-8 listing: the listing's bytes, in UTF-8
};

namespace {

constexpr std::string_view kOutputsSameFile = "Two outputs name the same file : ";
constexpr std::string_view kSiteWouldReplace =
    "The web site would replace a file it did not write : ";
constexpr std::string_view kOutputNamesInput = "An output names an input of the run : ";

// As for the listing: a file that cannot be replaced stops the run after its error line.
void BeginAppending(Dos& dos, OutputFile& file, std::string_view name) {
  if (dos.Stopped()) return;
  const int status = file.BeginAppending(name);
  if (ReportDosError(dos.console(), status, name)) dos.Halt(Stop::End(status));
}

// A writer of text (the page, the document), on a formatting thread of its own when the run has
// threads to spare (formatting): the writer's thread then only hands it the scan's events.
void AddTextWriter(FormattingThreads* formatting, ListingForms::Output& o,
                   const FormattingThreads::MakeSink& make) {
  if (formatting != nullptr) {
    formatting->Add(o.file, make);
    return;
  }
  o.text = std::make_unique<FileTextOut>(o.file);
  o.writer = make(*o.text);
}

}  // namespace

ListingForms::ListingForms(Dos& dos, const Settings& settings, const AreaTable& areas)
    : dos_(dos), settings_(settings), areas_(areas) {}

ListingForms::~ListingForms() = default;

void ListingForms::CheckDistinct() {
  const auto refuse = [&](std::string_view text, std::string_view path) {
    dos_.console().WriteLine(LineKind::kError, Join({text, path}));
    dos_.Halt(Stop::End(1));
  };
  const std::vector<RunInput> inputs = RunInputs(dos_, settings_, areas_, ThreadCount(dos_.host()));
  if (!IsAcceptedFileUrl(settings_.HtmlFileUrl)) {
    dos_.console().Error(
        Join({"HTMLFILEURL must be an http:, https: or relative URL : ", settings_.HtmlFileUrl}));
    return dos_.Halt(Stop::End(1));
  }
  std::vector<FilePlace> seen;
  for (const OutputPath& output : OutputPaths(settings_)) {
    std::optional<FilePlace> place = PlaceOfDosPath(dos_.paths(), output.path);
    if (!place) continue;  // creating it will tell
    for (const FilePlace& other : seen) {
      if (place->SameFile(other)) return refuse(kOutputsSameFile, output.path);
    }
    for (const RunInput& input : inputs) {
      if (place->SameFile(input.place)) return refuse(kOutputNamesInput, output.path);
    }
    seen.push_back(std::move(*place));
  }
  if (!settings_.HtmlDir.empty()) {
    SiteDirectory::Check(dos_, settings_.HtmlDir);
    if (dos_.Stopped()) return;
    if (const std::optional<FilePlace> site = PlaceOfDosPath(dos_.paths(), settings_.HtmlDir)) {
      for (const OutputPath& output : OutputPaths(settings_)) {
        const std::optional<FilePlace> place = PlaceOfDosPath(dos_.paths(), output.path);
        if (output.keyword != "HTMLDIR" && place && MeetsSite(*site, *place)) {
          return refuse(kOutputsSameFile, output.path);
        }
      }
    }
    // A file of the site's names that no earlier site wrote is the sysop's own (a home page in a
    // web root): the site never writes over it.
    const std::vector<std::string> foreign =
        SiteDirectory(dos_, settings_.HtmlDir).ForeignFilesOfSiteNames();
    if (!foreign.empty()) {
      const std::string_view dir = settings_.HtmlDir;
      const bool ends_in_separator = !dir.empty() && (dir.back() == '\\' || dir.back() == '/');
      return refuse(kSiteWouldReplace, Join({dir, ends_in_separator ? "" : "\\", foreign.front()}));
    }
  }
}

void ListingForms::Create(OutputFile& listing, ListingSinks& outputs) {
  // The threads are fed with every entry of the run, so they are made only where a page or a
  // document is to be formatted.
  const bool formats = !settings_.HtmlFName.empty() || !settings_.JsonFName.empty();
  if (formats && ThreadCount(dos_.host()) > 1) {
    formatting_ = std::make_unique<FormattingThreads>(dos_.host());
  }
  if (!settings_.Utf8FName.empty()) {
    auto& o = *outputs_.emplace_back(
        std::make_unique<Output>(dos_, "UTF-8 listing", settings_.Utf8FName, OutputEncoding::kUtf8,
                                 BoardCodePage(settings_)));
    o.copies_listing = true;
  }
  if (!settings_.HtmlFName.empty()) {
    auto& o = *outputs_.emplace_back(
        std::make_unique<Output>(dos_, "HTML page", settings_.HtmlFName, OutputEncoding::kAsWritten,
                                 BoardCodePage(settings_)));
    AddTextWriter(formatting_.get(), o,
                  [&](TextOut& out) { return std::make_unique<HtmlListing>(out, settings_); });
  }
  if (!settings_.JsonFName.empty()) {
    auto& o = *outputs_.emplace_back(
        std::make_unique<Output>(dos_, "JSON document", settings_.JsonFName,
                                 OutputEncoding::kAsWritten, BoardCodePage(settings_)));
    AddTextWriter(formatting_.get(), o,
                  [&](TextOut& out) { return std::make_unique<JsonListing>(out, settings_); });
  }
  for (const auto& o : outputs_) {
    o->file.CreateEmpty(o->name);
    if (o->copies_listing) {
      // The listing's bytes, banner and all, each as its character in UTF-8.
      listing.CopyInto(o->file);
    } else {
      // The others write text from the start.
      BeginAppending(dos_, o->file, o->name);
      if (o->writer) outputs.Add(*o->writer);
    }
  }
  if (formatting_) {
    formatting_->Start();
    outputs.Add(*formatting_);
  }
  if (!settings_.HtmlDir.empty() && !dos_.Stopped()) {
    site_ = std::make_unique<SiteDirectory>(dos_, settings_.HtmlDir);
    site_->Open();
    site_writer_ = std::make_unique<SiteWriter>(*site_, settings_, dos_.host());
    outputs.Add(*site_writer_);
  }
}

void ListingForms::OpenAfterBanner() {
  for (const auto& o : outputs_) {
    if (o->copies_listing) BeginAppending(dos_, o->file, o->name);
  }
}

void ListingForms::Close() {
  for (const auto& o : outputs_) o->file.CloseFile();
  if (site_) site_->Close();
}

void ListingForms::NameOutputs() {
  Console& console = dos_.console();
  // The last area's progress line, unless a line of another output closed it.
  if (!outputs_.empty() && console.LineOpen()) console.WriteLineEnd();
  for (const auto& o : outputs_) {
    console.WriteText(Join({o->what, " -> ", o->name}));
    console.WriteLineEnd();
  }
  if (site_) {
    if (outputs_.empty() && console.LineOpen()) console.WriteLineEnd();
    console.WriteText(Join({"Web site -> ", site_->name()}));
    console.WriteLineEnd();
  }
}

void ListingForms::RemoveStale() {
  if (site_) site_->RemoveStale();
}

}  // namespace orbilex
