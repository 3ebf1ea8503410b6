#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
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

// Outputs formatted on threads of their own (one each), so that the writer's thread only copies
// what the scan gives, once for all of them. The events are copied in batches, which every
// thread replays into its output's own sink (made with the TextOut it is given); each thread
// hands its text back in chunks, and the writer puts the chunks into the files. At the end of
// every area and of the run the writer waits until the area's text is all in the files, so a
// failing write stops the run while that area's console line is still open, as it does when
// the outputs are formatted on the writer's thread. The threads do no file or console operation
// of their own. Memory is bounded: a few batches and a few chunks per output in flight.
class FormattingThreads final : public ListingSink {
 public:
  explicit FormattingThreads(Host& host) : host_(host) {}
  ~FormattingThreads() override;
  FormattingThreads(const FormattingThreads&) = delete;
  FormattingThreads& operator=(const FormattingThreads&) = delete;

  using MakeSink = std::function<std::unique_ptr<ListingSink>(TextOut& out)>;
  // An output whose text goes into file, made by make. Every output is added before Start.
  void Add(OutputFile& file, const MakeSink& make);
  // Starts a thread for each output. One that cannot be started (a limit on threads, no memory
  // for its stack) leaves its output to the writer's thread: the same text, only not alongside
  // the scan.
  void Start();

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
  enum class Kind : std::uint8_t {
    kBeginRun,
    kBanner,
    kIndex,
    kBeginArea,
    kEntry,
    kContinuation,
    kEndArea,
    kEndRun
  };
  // One event, its texts kept one after the other in the batch's arena: the banner's bytes, or a
  // name (a continuation's text), the description and the description as written. Small, as the
  // writer makes one for every entry of the run.
  struct Event {
    explicit Event(Kind k) : kind(k) {}
    Kind kind;
    bool free_download = false;
    bool unlisted = false;
    std::uint32_t text_length = 0;
    std::uint32_t description_length = 0;
    std::uint32_t as_written_length = 0;
    std::size_t text = 0;  // where the texts begin in the arena
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::size_t index = 0;  // a continuation's indent; the area's place in the batch's areas
  };
  // An area as BeginArea or EndArea had it, with the totals of its end.
  struct AreaEvent {
    ScannedArea area;
    AreaTotals totals;
  };
  struct Batch {
    std::vector<Event> events;
    std::vector<AreaEvent> areas;
    std::string arena;
  };
  // Batches done with, kept with their room for the next ones: freeing and making a batch's
  // room anew for every batch gives memory back to the system and takes it again, which costs
  // every thread of the run a TLB flush.
  struct SpareBatches {
    std::mutex mutex;
    std::vector<std::unique_ptr<Batch>> batches;
  };
  // Gives a batch back to its spares, emptied, when the last thread is done with it.
  struct GiveBack {
    std::shared_ptr<SpareBatches> spares;
    void operator()(const Batch* batch) const;
  };
  struct Output;
  // Collects the text of an output's sink; full chunks go to the writer.
  class ChunkOut final : public TextOut {
   public:
    ChunkOut(FormattingThreads& owner, Output& output) : owner_(owner), output_(output) {}
    void Write(std::string_view text) override;
    std::string chunk;

   private:
    FormattingThreads& owner_;
    Output& output_;
  };
  struct Output {
    Output(FormattingThreads& owner, OutputFile& f) : file(f), chunk_out(owner, *this) {}
    OutputFile& file;
    ChunkOut chunk_out;
    std::unique_ptr<ListingSink> sink;
    std::deque<std::shared_ptr<const Batch>> to_format;
    std::deque<std::string> formatted;
    std::vector<std::string> spare_chunks;  // written chunks, kept with their room for the next
    std::uint64_t done = 0;                 // batches formatted, their text handed over
    bool on_writer = false;  // no thread could be started: the writer formats it itself
    std::thread thread;
  };

  // Keeps text in the arena, at the end; its length, which no text of a batch exceeds.
  std::uint32_t Keep(std::string_view text);
  void AddEvent(const Event& event);
  // Hands the batch to the threads, waiting while too many are in flight; writes the chunks done.
  void Send();
  // Sends the batch and waits until everything sent is formatted and in the files.
  void Settle();
  // Puts the finished chunks into the files; the lock is held and released around the writes.
  void WriteChunks(std::unique_lock<std::mutex>& lock);
  // What the writer waits for. The threads wake it only for that (or a full chunk queue, which
  // it must empty), not for every step: on a virtual machine each wake-up of a sleeping thread
  // costs tens of microseconds on the writer's side and more on the woken one's.
  enum class Awaited { kNothing, kRoomForABatch, kAllFormatted };
  // Waits (the writer) until ready holds, the lock held; throws std::bad_alloc on the writer's
  // thread when a formatting thread ran out of memory.
  template <class Ready>
  void WaitForThreads(std::unique_lock<std::mutex>& lock, Awaited awaited, Ready ready);
  bool AnyFormatted() const;
  // Some output's thread waits for the writer to take its chunks.
  bool AnyChunksFull() const;
  // Whether output's last step is one the writer waits for; the lock is held.
  bool WakesWriter(const Output& output) const;
  void Run(Output& output);
  void Replay(const Batch& batch, ListingSink& sink);
  // Hands chunk over to the writer and gives chunk the room of a written one.
  void HandOver(Output& output, std::string& chunk);

  Host& host_;
  std::vector<std::unique_ptr<Output>> outputs_;
  bool threaded_ = false;  // some output has a thread
  Batch batch_;            // being filled by the writer
  std::shared_ptr<SpareBatches> spares_ = std::make_shared<SpareBatches>();
  RunInfo run_;
  const AreaTable* index_ = nullptr;

  std::mutex mutex_;
  std::condition_variable writer_wakes_;  // chunks ready, a batch formatted, room for a batch
  std::condition_variable threads_wake_;  // a batch to format, room for a chunk, the end
  Awaited awaited_ = Awaited::kNothing;
  std::uint64_t sent_ = 0;  // batches sent
  bool stopping_ = false;
  // A thread ran out of memory while it formatted: its output is cut short, so the writer ends
  // the run as out of memory, the one thread's way (a std::bad_alloc on the writer's thread).
  bool out_of_memory_ = false;
};

}  // namespace orbilex
