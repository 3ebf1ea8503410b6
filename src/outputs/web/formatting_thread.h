#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dos/text_file.h"
#include "outputs/web/text_out.h"
#include "scan/listing_sink.h"

namespace orbilex {

class Host;

// An output formatted on a thread of its own, so that the writer's thread only copies what the
// scan gives. The events are copied in batches to the thread, which runs the output's own sink
// (made with text_out() as where its text goes) and hands the text back in chunks; the writer
// puts the chunks into the file. At the end of every area and of the run the writer waits
// until the area's text is all in the file, so a failing write stops the run while that area's
// console line is still open, as it does when the output is formatted on the writer's thread.
// The thread does no file or console operation of its own. Memory is bounded: a few batches
// and a few chunks in flight.
class FormattingThread final : public ListingSink {
 public:
  FormattingThread(Host& host, OutputFile& file);
  ~FormattingThread() override;
  FormattingThread(const FormattingThread&) = delete;
  FormattingThread& operator=(const FormattingThread&) = delete;

  // Where the output's sink writes; give it the sink, then the thread starts.
  TextOut& text_out() { return chunk_out_; }
  void Start(std::unique_ptr<ListingSink> sink);

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view bytes) override;
  void Index(const AreaTable& areas) override;
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description, std::string_view as_written,
                    std::size_t indent) override;
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  enum class Kind {
    kBeginRun,
    kBanner,
    kIndex,
    kBeginArea,
    kEntry,
    kContinuation,
    kEndArea,
    kEndRun
  };
  // One event, its texts kept in the batch's arena.
  struct Event {
    explicit Event(Kind k) : kind(k) {}
    Kind kind;
    std::size_t text = 0;  // offset and length in the arena: banner bytes, name, continuation
    std::size_t text_length = 0;
    std::size_t description = 0;  // an entry's description
    std::size_t description_length = 0;
    std::size_t as_written = 0;  // an entry's description or a continuation as written
    std::size_t as_written_length = 0;
    std::uint64_t size = 0;
    std::size_t indent = 0;  // a continuation's
    std::int64_t modified = 0;
    bool free_download = false;
    bool unlisted = false;
    std::size_t area = 0;  // index into the batch's areas
    AreaTotals totals;
  };
  struct Batch {
    std::vector<Event> events;
    std::vector<ScannedArea> areas;
    std::string arena;
  };
  // Collects the text of the thread's sink; full chunks go to the writer.
  class ChunkOut final : public TextOut {
   public:
    explicit ChunkOut(FormattingThread& owner) : owner_(owner) {}
    void Write(std::string_view text) override;
    std::string chunk;

   private:
    FormattingThread& owner_;
  };

  std::size_t Keep(std::string_view text);
  void Add(Event event);
  // Hands the batch to the thread, waiting while too many are in flight; writes the chunks done.
  void Send();
  // Sends the batch and waits until everything sent is formatted and in the file.
  void Settle();
  // Puts the finished chunks into the file; the lock is held and released around the writes.
  void WriteChunks(std::unique_lock<std::mutex>& lock);
  void Run();
  void Replay(const Batch& batch);
  void HandOver(std::string chunk);

  Host& host_;
  OutputFile& file_;
  ChunkOut chunk_out_{*this};
  std::unique_ptr<ListingSink> sink_;
  Batch batch_;  // being filled by the writer
  RunInfo run_;
  const AreaTable* index_ = nullptr;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> to_format_;
  std::deque<std::string> formatted_;
  std::uint64_t sent_ = 0;  // batches sent
  std::uint64_t done_ = 0;  // batches formatted, their text handed over
  bool stopping_ = false;
  bool on_writer_ = false;  // no thread could be started: the writer formats the batches itself
  std::thread thread_;
};

}  // namespace orbilex
