/*
 * Copies the calls of a listing into events of a batch and replays the batches into the real sink,
 * on a second thread where one could be started. The writer's thread fills batch_ with no lock;
 * under mutex_ it moves the batch to to_format_, the thread takes it from there, and the text
 * comes back through formatted_ for the writer to put into the file. sent_ and done_ tell when the
 * two sides have caught up. Start comes before the events, as it sets sink_ and settles which
 * thread replays them.
 */
#include "outputs/web/formatting_thread.h"

#include <new>
#include <system_error>
#include <utility>

#include "host/host.h"

namespace orbilex {
namespace {

constexpr std::size_t kBatchBytes = 64 * 1024;  // a batch goes to the thread at this size
constexpr std::size_t kChunkBytes = 256 * 1024;
// Counts only batches still queued: the one being replayed has left the queue, so with the one
// being filled up to six exist at once.
constexpr std::size_t kBatchesInFlight = 4;
constexpr std::size_t kChunksInFlight = 8;

}  // namespace

FormattingThread::FormattingThread(Host& host, OutputFile& file) : host_(host), file_(file) {}

FormattingThread::~FormattingThread() {
  {
    // Set under the lock, so the thread cannot check the flag, miss the change and then sleep
    // through the notification.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The thread uses the members, so it must end before they go; it is not joinable if Start never
  // ran or could not start it. Batches still queued are dropped.
  if (thread_.joinable()) thread_.join();
}

void FormattingThread::Start(std::unique_ptr<ListingSink> sink) {
  sink_ = std::move(sink);
  // A thread that cannot be started (a limit on threads, no memory for its stack) leaves the
  // formatting to the writer's thread: the same text, only not alongside the scan.
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    on_writer_ = true;
  } catch (const std::bad_alloc&) {
    on_writer_ = true;
  }
}

// Gives back an offset and not a view, because the arena may move when a later text makes it grow.
std::size_t FormattingThread::Keep(std::string_view text) {
  const std::size_t at = batch_.arena.size();
  batch_.arena.append(text);
  return at;
}

void FormattingThread::Add(Event event) {
  batch_.events.push_back(event);
  // Checked after the event is stored, so an event and its texts travel in the same batch; copied
  // areas do not count towards the size.
  if (batch_.arena.size() + batch_.events.size() * sizeof(Event) >= kBatchBytes) Send();
}

void FormattingThread::BeginRun(const RunInfo& run) {
  run_ = run;  // its texts live for the whole run
  Add(Event(Kind::kBeginRun));
}

void FormattingThread::Banner(std::string_view bytes) {
  Event event(Kind::kBanner);
  event.text = Keep(bytes);
  event.text_length = bytes.size();
  Add(event);
}

void FormattingThread::Index(const AreaTable& areas) {
  // Only the address is kept: the table must stay alive and unchanged until the event is replayed,
  // at the latest when the next Settle returns.
  index_ = &areas;
  Add(Event(Kind::kIndex));
}

void FormattingThread::BeginArea(const ScannedArea& area) {
  Event event(Kind::kBeginArea);
  event.area = batch_.areas.size();
  batch_.areas.push_back(area);
  Add(event);
}

void FormattingThread::Entry(const ListedFile& file) {
  Event event(Kind::kEntry);
  event.text = Keep(file.name);
  event.text_length = file.name.size();
  event.description = Keep(file.description);
  event.description_length = file.description.size();
  event.size = file.size;
  event.modified = file.modified;
  event.as_written = Keep(file.description_as_written);
  event.as_written_length = file.description_as_written.size();
  event.free_download = file.free_download;
  event.unlisted = file.unlisted;
  Add(event);
}

void FormattingThread::Continuation(std::string_view description, std::string_view as_written,
                                    std::size_t indent) {
  Event event(Kind::kContinuation);
  event.indent = indent;
  event.text = Keep(description);
  event.text_length = description.size();
  event.as_written = Keep(as_written);
  event.as_written_length = as_written.size();
  Add(event);
}

void FormattingThread::EndArea(const ScannedArea& area, const AreaTotals& totals) {
  Event event(Kind::kEndArea);
  event.area = batch_.areas.size();
  event.totals = totals;
  batch_.areas.push_back(area);
  Add(event);
  Settle();
}

void FormattingThread::EndRun() {
  Add(Event(Kind::kEndRun));
  Settle();
}

void FormattingThread::Send() {
  if (on_writer_) {
    Replay(batch_);
    batch_ = Batch{};
    if (!chunk_out_.chunk.empty()) file_.WriteText(std::exchange(chunk_out_.chunk, std::string()));
    return;
  }
  std::unique_lock lock(mutex_);
  // The writer must go on taking chunks while it waits for room: the thread may itself be waiting
  // in HandOver for a place among the chunks, and then neither would move.
  while (to_format_.size() >= kBatchesInFlight) {
    WriteChunks(lock);
    changed_.wait(lock,
                  [&] { return to_format_.size() < kBatchesInFlight || !formatted_.empty(); });
  }
  to_format_.push_back(std::exchange(batch_, Batch{}));
  ++sent_;
  changed_.notify_all();
  WriteChunks(lock);
}

void FormattingThread::Settle() {
  Send();
  if (on_writer_) return;  // the text is in the file already
  std::unique_lock lock(mutex_);
  while (true) {
    WriteChunks(lock);
    // A batch is counted in done_ after its last chunk is queued, so equal counts and an empty
    // queue mean no more text can follow.
    if (done_ == sent_ && formatted_.empty()) return;
    changed_.wait(lock, [&] { return done_ == sent_ || !formatted_.empty(); });
  }
}

void FormattingThread::WriteChunks(std::unique_lock<std::mutex>& lock) {
  while (!formatted_.empty()) {
    std::string chunk = std::move(formatted_.front());
    formatted_.pop_front();
    changed_.notify_all();  // room for the thread's next chunk
    lock.unlock();
    file_.WriteText(chunk);  // a failure is the fatal stop, here on the writer's thread
    lock.lock();
  }
}

void FormattingThread::ChunkOut::Write(std::string_view text) {
  chunk.append(text);
  if (chunk.size() >= kChunkBytes) owner_.HandOver(std::exchange(chunk, std::string()));
}

void FormattingThread::HandOver(std::string chunk) {
  if (on_writer_) {
    file_.WriteText(chunk);
    return;
  }
  std::unique_lock lock(mutex_);
  // Stopping ends the wait too, since the writer in the destructor takes no more chunks and its
  // join would never return.
  changed_.wait(lock, [&] { return stopping_ || formatted_.size() < kChunksInFlight; });
  formatted_.push_back(std::move(chunk));
  changed_.notify_all();
}

void FormattingThread::Run() {
  host_.BlockBreaks();
  while (true) {
    Batch batch;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || !to_format_.empty(); });
      if (stopping_) return;
      batch = std::move(to_format_.front());
      to_format_.pop_front();
      changed_.notify_all();
    }
    Replay(batch);
    // The batch's text goes over whole, so the writer can tell when an area is in the file.
    if (!chunk_out_.chunk.empty()) HandOver(std::exchange(chunk_out_.chunk, std::string()));
    {
      const std::lock_guard lock(mutex_);
      ++done_;
    }
    changed_.notify_all();
  }
}

// The sink gets views into the batch's arena, which hold only until the caller drops the batch, so
// it must copy what it keeps. With the name A.ZIP at offset 0 and the description kept next, the
// name is bytes 0 to 4 and the description begins at 5.
void FormattingThread::Replay(const Batch& batch) {
  const auto text = [&](std::size_t at, std::size_t length) {
    return std::string_view(batch.arena).substr(at, length);
  };
  for (const Event& e : batch.events) {
    switch (e.kind) {
      case Kind::kBeginRun:
        sink_->BeginRun(run_);
        break;
      case Kind::kBanner:
        sink_->Banner(text(e.text, e.text_length));
        break;
      case Kind::kIndex:
        sink_->Index(*index_);
        break;
      case Kind::kBeginArea:
        sink_->BeginArea(batch.areas[e.area]);
        break;
      case Kind::kEntry: {
        ListedFile file;
        file.name = text(e.text, e.text_length);
        file.size = e.size;
        file.modified = e.modified;
        file.description = text(e.description, e.description_length);
        file.description_as_written = text(e.as_written, e.as_written_length);
        file.free_download = e.free_download;
        file.unlisted = e.unlisted;
        sink_->Entry(file);
        break;
      }
      case Kind::kContinuation:
        sink_->Continuation(text(e.text, e.text_length), text(e.as_written, e.as_written_length),
                            e.indent);
        break;
      case Kind::kEndArea:
        sink_->EndArea(batch.areas[e.area], e.totals);
        break;
      case Kind::kEndRun:
        sink_->EndRun();
        break;
    }
  }
}

}  // namespace orbilex
