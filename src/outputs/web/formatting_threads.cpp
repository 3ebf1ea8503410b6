/*
 * Records the calls of a listing once, as events in a batch, and lets several sinks replay that
 * one batch, each on its own thread or on the writer's. Add the outputs first, then Start, then
 * the events. Send queues the filled batch for each thread; the thread's text returns through its
 * output's formatted queue and WriteChunks puts it into the file. mutex_ guards the queues,
 * counters and flags the threads share, and awaited_ tells them what the sleeping writer needs.
 * Used batches and chunks come back as spares with their room.
 */
#include "outputs/web/formatting_threads.h"

#include <new>
#include <system_error>
#include <utility>

#include "host/host.h"

namespace orbilex {
namespace {

constexpr std::size_t kBatchBytes = 64 * 1024;  // a batch goes to the threads at this size
constexpr std::size_t kLongestBannerBlock = 1024 * 1024;
constexpr std::size_t kChunkBytes = 256 * 1024;
constexpr std::size_t kBatchesInFlight = 4;  // per output
constexpr std::size_t kChunksInFlight = 8;   // per output
constexpr std::size_t kSpareBatches = 8;
// Every chunk in flight comes back for reuse: a chunk freed and made anew costs a TLB flush too.
constexpr std::size_t kSpareChunks = kChunksInFlight;  // per output

}  // namespace

FormattingThreads::~FormattingThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  threads_wake_.notify_all();
  // The threads are told to stop together and joined here, before the outputs go: a thread in
  // WakesWriter looks at the queues of the other outputs as well.
  for (const auto& o : outputs_) {
    if (o->thread.joinable()) o->thread.join();
  }
}

void FormattingThreads::Add(OutputFile& file, const MakeSink& make) {
  // Each output lives on the heap, so its address holds while the vector grows; its ChunkOut and
  // later its thread refer to it.
  Output& o = *outputs_.emplace_back(std::make_unique<Output>(*this, file));
  o.sink = make(o.chunk_out);
}

// The choice is made for each output: if one of three threads cannot start, the writer formats
// that output in Send while the other two run alongside.
void FormattingThreads::Start() {
  for (const auto& o : outputs_) {
    try {
      o->thread = std::thread([this, &output = *o] { Run(output); });
      threaded_ = true;
    } catch (const std::system_error&) {
      o->on_writer = true;
    } catch (const std::bad_alloc&) {
      o->on_writer = true;
    }
  }
}

std::uint32_t FormattingThreads::Keep(std::string_view text) {
  batch_.arena.append(text);
  return static_cast<std::uint32_t>(text.size());
}

void FormattingThreads::AddEvent(const Event& event) {
  batch_.events.push_back(event);
  if (batch_.arena.size() + batch_.events.size() * sizeof(Event) >= kBatchBytes) Send();
}

void FormattingThreads::BeginRun(const RunInfo& run) {
  run_ = run;  // its texts live for the whole run
  AddEvent(Event(Kind::kBeginRun));
}

void FormattingThreads::Banner(std::string_view bytes) {
  // The banner's sinks take it in blocks of any size; a block here is never longer than a
  // length of the arena can say.
  while (!bytes.empty()) {
    // A banner of 2.5 MiB makes three events, of 1 MiB, 1 MiB and 512 KiB; each is over the batch
    // size and so is sent at once. An empty banner makes none.
    const std::string_view block = bytes.substr(0, kLongestBannerBlock);
    bytes.remove_prefix(block.size());
    Event event(Kind::kBanner);
    event.text = batch_.arena.size();
    event.text_length = Keep(block);
    AddEvent(event);
  }
}

void FormattingThreads::Index(const AreaTable& areas) {
  index_ = &areas;
  AddEvent(Event(Kind::kIndex));
}

void FormattingThreads::BeginArea(const ScannedArea& area) {
  Event event(Kind::kBeginArea);
  event.index = batch_.areas.size();
  batch_.areas.push_back({area, {}});
  AddEvent(event);
}

void FormattingThreads::Entry(const ListedFile& file) {
  Event event(Kind::kEntry);
  // Taken before the first Keep, as only this start is stored: Replay finds the later texts by
  // adding up the lengths, so they must be kept in the order name, description, as written.
  event.text = batch_.arena.size();
  event.text_length = Keep(file.name);
  event.description_length = Keep(file.description);
  event.as_written_length = Keep(file.description_as_written);
  event.size = file.size;
  event.modified = file.modified;
  event.free_download = file.free_download;
  event.unlisted = file.unlisted;
  AddEvent(event);
}

void FormattingThreads::Continuation(std::string_view description, std::string_view as_written,
                                     std::size_t indent) {
  Event event(Kind::kContinuation);
  event.index = indent;
  event.text = batch_.arena.size();
  event.text_length = Keep(description);
  event.as_written_length = Keep(as_written);
  AddEvent(event);
}

void FormattingThreads::EndArea(const ScannedArea& area, const AreaTotals& totals) {
  Event event(Kind::kEndArea);
  event.index = batch_.areas.size();
  batch_.areas.push_back({area, totals});
  AddEvent(event);
  Settle();
}

void FormattingThreads::EndRun() {
  AddEvent(Event(Kind::kEndRun));
  Settle();
}

// Runs on whichever thread drops the last reference, hence the spares' own mutex. The batch is
// emptied before the lock is taken, and one too many for the spares is freed when kept goes, after
// the lock is released.
void FormattingThreads::GiveBack::operator()(const Batch* batch) const {
  std::unique_ptr<Batch> kept(const_cast<Batch*>(batch));
  kept->events.clear();
  kept->areas.clear();
  kept->arena.clear();
  const std::lock_guard lock(spares->mutex);
  if (spares->batches.size() < kSpareBatches) spares->batches.push_back(std::move(kept));
}

void FormattingThreads::Send() {
  std::unique_ptr<Batch> next;
  {
    const std::lock_guard lock(spares_->mutex);
    if (!spares_->batches.empty()) {
      next = std::move(spares_->batches.back());
      spares_->batches.pop_back();
    }
  }
  if (!next) next = std::make_unique<Batch>();
  std::swap(*next, batch_);
  const std::shared_ptr<const Batch> batch(next.release(), GiveBack{spares_});
  for (const auto& o : outputs_) {
    if (!o->on_writer) continue;
    Replay(*batch, *o->sink);
    if (!o->chunk_out.chunk.empty()) {
      o->file.WriteText(o->chunk_out.chunk);
      o->chunk_out.chunk.clear();
    }
  }
  if (!threaded_) return;
  std::unique_lock lock(mutex_);
  const auto room = [&] {
    for (const auto& o : outputs_) {
      if (o->to_format.size() >= kBatchesInFlight) return false;
    }
    return true;
  };
  // The batch goes to every threaded output, so the slowest queue sets the pace. A full chunk
  // queue ends the sleep too: its thread is stuck in HandOver and would take no batch until
  // WriteChunks makes room.
  while (!room()) {
    WriteChunks(lock);
    WaitForThreads(lock, Awaited::kRoomForABatch, [&] { return room() || AnyChunksFull(); });
  }
  for (const auto& o : outputs_) {
    if (!o->on_writer) o->to_format.push_back(batch);
  }
  ++sent_;
  threads_wake_.notify_all();
  WriteChunks(lock);
}

void FormattingThreads::Settle() {
  Send();
  if (!threaded_) return;  // the text is in the files already
  std::unique_lock lock(mutex_);
  const auto all_done = [&] {
    for (const auto& o : outputs_) {
      if (!o->on_writer && o->done != sent_) return false;
    }
    return true;
  };
  while (true) {
    WriteChunks(lock);
    // The queues are looked at once more because WriteChunks lets go of the lock while it writes a
    // second output's chunk, and the first output's thread may queue another meanwhile.
    if (all_done() && !AnyFormatted()) return;
    WaitForThreads(lock, Awaited::kAllFormatted, [&] { return all_done() || AnyChunksFull(); });
  }
}

template <class Ready>
void FormattingThreads::WaitForThreads(std::unique_lock<std::mutex>& lock, Awaited awaited,
                                       Ready ready) {
  awaited_ = awaited;
  writer_wakes_.wait(lock, [&] { return out_of_memory_ || ready(); });
  awaited_ = Awaited::kNothing;
  // A thread that ran out of memory never counts its batch as done, so Settle at the latest comes
  // here and throws instead of returning with text missing.
  if (out_of_memory_) throw std::bad_alloc();
}

bool FormattingThreads::AnyFormatted() const {
  for (const auto& o : outputs_) {
    if (!o->formatted.empty()) return true;
  }
  return false;
}

bool FormattingThreads::AnyChunksFull() const {
  for (const auto& o : outputs_) {
    if (o->formatted.size() >= kChunksInFlight) return true;
  }
  return false;
}

bool FormattingThreads::WakesWriter(const Output& output) const {
  switch (awaited_) {
    case Awaited::kNothing:
      return false;
    case Awaited::kRoomForABatch:
      // Looks at this output alone: the writer checks all the queues again when it wakes, and may
      // sleep on if another still holds four batches.
      return output.to_format.size() < kBatchesInFlight ||
             output.formatted.size() >= kChunksInFlight;
    case Awaited::kAllFormatted:
      if (output.formatted.size() >= kChunksInFlight) return true;
      for (const auto& o : outputs_) {
        if (!o->on_writer && o->done != sent_) return false;
      }
      return true;
  }
  return false;
}

void FormattingThreads::WriteChunks(std::unique_lock<std::mutex>& lock) {
  for (const auto& o : outputs_) {
    while (!o->formatted.empty()) {
      // A thread waits for room only at exactly this size, so no other size needs the wake-up. It
      // cannot go on before the lock is released, by when the chunk is out of the queue.
      if (o->formatted.size() == kChunksInFlight) threads_wake_.notify_all();  // room again
      std::string chunk = std::move(o->formatted.front());
      o->formatted.pop_front();
      lock.unlock();
      o->file.WriteText(chunk);  // a failure is the fatal stop, here on the writer's thread
      chunk.clear();
      lock.lock();
      if (o->spare_chunks.size() < kSpareChunks) o->spare_chunks.push_back(std::move(chunk));
    }
  }
}

void FormattingThreads::ChunkOut::Write(std::string_view text) {
  // Room for a whole chunk and the text that crosses its end, made once.
  if (chunk.capacity() < kChunkBytes) chunk.reserve(kChunkBytes + kChunkBytes / 4);
  chunk.append(text);
  // Chunks end only between two calls: 300 bytes added to 262,000 make 262,300, past the limit of
  // 262,144, and go over as one chunk.
  if (chunk.size() >= kChunkBytes) owner_.HandOver(output_, chunk);
}

void FormattingThreads::HandOver(Output& output, std::string& chunk) {
  if (output.on_writer) {
    output.file.WriteText(chunk);
    chunk.clear();
    return;
  }
  std::unique_lock lock(mutex_);
  // While stopping, the chunk goes in past the limit, since no writer will make room and the join
  // would wait for ever.
  threads_wake_.wait(lock, [&] { return stopping_ || output.formatted.size() < kChunksInFlight; });
  output.formatted.push_back(std::move(chunk));
  chunk = std::string();
  if (!output.spare_chunks.empty()) {
    chunk = std::move(output.spare_chunks.back());
    output.spare_chunks.pop_back();
  }
  // A chunk alone does not wake the writer: it takes them at its next step, or once the batches
  // it waits for are formatted; only a full queue must be emptied before this thread goes on.
  if (output.formatted.size() >= kChunksInFlight && WakesWriter(output)) {
    writer_wakes_.notify_one();
  }
}

void FormattingThreads::Run(Output& output) {
  host_.BlockBreaks();
  while (true) {
    std::shared_ptr<const Batch> batch;
    {
      std::unique_lock lock(mutex_);
      threads_wake_.wait(lock, [&] { return stopping_ || !output.to_format.empty(); });
      if (stopping_) return;
      batch = std::move(output.to_format.front());
      output.to_format.pop_front();
      if (awaited_ == Awaited::kRoomForABatch && WakesWriter(output)) writer_wakes_.notify_one();
    }
    try {
      Replay(*batch, *output.sink);
      batch.reset();  // the last thread done with it frees it
      // The batch's text goes over whole, so the writer can tell when an area is in the file.
      if (!output.chunk_out.chunk.empty()) {
        HandOver(output, output.chunk_out.chunk);
      }
    } catch (const std::bad_alloc&) {
      const std::lock_guard lock(mutex_);
      out_of_memory_ = true;
      writer_wakes_.notify_one();
      return;
    }
    const std::lock_guard lock(mutex_);
    // Counted after HandOver has queued the batch's text; counted earlier, Settle could return
    // before the text is in the file.
    ++output.done;
    if (awaited_ == Awaited::kAllFormatted && WakesWriter(output)) writer_wakes_.notify_one();
  }
}

void FormattingThreads::Replay(const Batch& batch, ListingSink& sink) {
  const std::string_view arena = batch.arena;
  for (const Event& e : batch.events) {
    // The event's texts, one after the other.
    const std::string_view text = arena.substr(e.text, e.text_length);
    // With a start of 100, a name of 5 bytes and a description of 20, the description begins at
    // 105 and the text as written at 125. Events without texts have zero lengths and get empty
    // views.
    const std::string_view description = arena.substr(e.text + e.text_length, e.description_length);
    const std::string_view as_written =
        arena.substr(e.text + e.text_length + e.description_length, e.as_written_length);
    switch (e.kind) {
      case Kind::kBeginRun:
        sink.BeginRun(run_);
        break;
      case Kind::kBanner:
        sink.Banner(text);
        break;
      case Kind::kIndex:
        sink.Index(*index_);
        break;
      case Kind::kBeginArea:
        sink.BeginArea(batch.areas[e.index].area);
        break;
      case Kind::kEntry: {
        ListedFile file;
        file.name = text;
        file.size = e.size;
        file.modified = e.modified;
        file.description = description;
        file.description_as_written = as_written;
        file.free_download = e.free_download;
        file.unlisted = e.unlisted;
        sink.Entry(file);
        break;
      }
      case Kind::kContinuation:
        sink.Continuation(text, as_written, e.index);
        break;
      case Kind::kEndArea:
        sink.EndArea(batch.areas[e.index].area, batch.areas[e.index].totals);
        break;
      case Kind::kEndRun:
        sink.EndRun();
        break;
    }
  }
}

}  // namespace orbilex
