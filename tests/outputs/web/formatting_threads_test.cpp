#include "outputs/web/formatting_threads.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "board/area_table.h"
#include "board/settings.h"
#include "outputs/web/html_listing.h"
#include "outputs/web/json_listing.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

// A banner block longer than any the threads pass on in one piece, of bytes the page escapes
// five times over (its text fills the page's chunk queue within one batch), with escape
// sequences across every piece's end and a 0x1A among its last bytes.
std::string LongBanner() {
  std::string banner;
  while (banner.size() < 2'600'000) banner += "&<\x1B[1;33m>\xB0\r\n";
  return banner + "end\x1A after the mark";
}

// A run of three areas (the second one unread) with enough files to pass the batches and chunks
// several times, and descriptions with bytes that both outputs escape.
void FeedRun(ListingSink& sink, const AreaTable& areas) {
  RunInfo run;
  run.generator = "orbilex";
  run.version = "1";
  run.footer = "end";
  run.started = 86400;
  sink.BeginRun(run);
  sink.Banner("banner \x1B[1mbold\x1B[0m <b>\r\n");
  sink.Banner(LongBanner());
  sink.Index(areas);
  for (int number = 1; number <= 3; ++number) {
    ScannedArea area;
    area.number = number;
    area.slot = &areas.Slot(number);
    area.list_path = "C:\\A\\FILES.BBS";
    area.open_error = number == 2 ? 2 : 0;
    sink.BeginArea(area);
    AreaTotals totals;
    for (int f = 0; area.Listed() && f < 3000; ++f) {
      const std::string name = "F" + std::to_string(f) + ".ZIP";
      const std::string description = "file " + std::to_string(f) + " \"<&>\" \x82t\xE9 \t" +
                                      std::string(static_cast<std::size_t>(f % 90), 'd');
      ListedFile file;
      file.name = name;
      file.size = static_cast<std::uint64_t>(f) * 1000;
      file.modified = 1000000 + f;
      file.description = description;
      const std::string as_written = "as written: " + description;
      file.description_as_written = as_written;
      sink.Entry(file);
      if (f % 3 == 0) sink.Continuation("more \x1A\\ text", "more \x1A\\ text as written", 4);
      ++totals.files;
      totals.bytes += file.size;
    }
    sink.EndArea(area, totals);
  }
  sink.EndRun();
}

// The page and the document formatted on threads are byte for byte those formatted on the
// writer's thread, also when the document is the only output of its threads.
TEST(FormattingThreadsTest, TheSameBytesAsOnTheWritersThread) {
  Settings settings;
  settings.JsonFormat = 2;
  AreaTable areas;
  areas.Prepare();
  for (const char* name : {"One", "Two <unread>", "Three & more"}) {
    areas.AddPath("C:\\A");
    areas.AddName(name);
  }
  const auto html = [&](TextOut& out) { return std::make_unique<HtmlListing>(out, settings); };
  const auto json = [&](TextOut& out) { return std::make_unique<JsonListing>(out, settings); };

  ListingUnderTest direct_html;
  ListingUnderTest direct_json;
  {
    FileTextOut html_out(direct_html.out);
    FileTextOut json_out(direct_json.out);
    const auto html_sink = html(html_out);
    const auto json_sink = json(json_out);
    ListingSinks both;
    both.Add(*html_sink);
    both.Add(*json_sink);
    FeedRun(both, areas);
  }
  const std::string expected_html = direct_html.Written();
  const std::string expected_json = direct_json.Written();
  ASSERT_GT(expected_html.size(), 1u << 20);

  ListingUnderTest threaded_html;
  ListingUnderTest threaded_json;
  {
    FormattingThreads threads(threaded_html.system.host);
    threads.Add(threaded_html.out, html);
    threads.Add(threaded_json.out, json);
    threads.Start();
    FeedRun(threads, areas);
  }
  EXPECT_EQ(threaded_html.Written(), expected_html);
  EXPECT_EQ(threaded_json.Written(), expected_json);

  ListingUnderTest alone;
  {
    FormattingThreads threads(alone.system.host);
    threads.Add(alone.out, json);
    threads.Start();
    FeedRun(threads, areas);
  }
  EXPECT_EQ(alone.Written(), expected_json);
}

// A sink that runs out of memory at its 5,000th file, as a formatting thread may under a limit
// on address space.
class OutOfMemorySink final : public ListingSink {
 public:
  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea&) override {}
  void Entry(const ListedFile&) override {
    if (++files_ == 5000) throw std::bad_alloc();
  }
  void Continuation(std::string_view, std::string_view, std::size_t) override {}
  void EndArea(const ScannedArea&, const AreaTotals&) override {}
  void EndRun() override {}

 private:
  int files_ = 0;
};

// A thread that runs out of memory never ends the process (std::terminate): the writer gets
// the std::bad_alloc on its own thread, within the area where it happened, and the other
// output's thread stops when the writer's side is unwound.
TEST(FormattingThreadsTest, AThreadOutOfMemoryIsTheWritersBadAlloc) {
  Settings settings;
  AreaTable areas;
  areas.Prepare();
  for (const char* name : {"One", "Two", "Three"}) {
    areas.AddPath("C:\\A");
    areas.AddName(name);
  }
  ListingUnderTest json;
  ListingUnderTest failing;
  bool thrown = false;
  try {
    FormattingThreads threads(json.system.host);
    threads.Add(json.out,
                [&](TextOut& out) { return std::make_unique<JsonListing>(out, settings); });
    threads.Add(failing.out, [](TextOut&) { return std::make_unique<OutOfMemorySink>(); });
    threads.Start();
    FeedRun(threads, areas);
  } catch (const std::bad_alloc&) {
    thrown = true;
  }
  EXPECT_TRUE(thrown);
}

}  // namespace
}  // namespace orbilex
