#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "host/host.h"

namespace orbilex {

// Writes an output's full buffers on a thread of its own, one at a time, so that the kernel's
// work for the pages of a large file overlaps the filling of the next buffer. The caller keeps a
// handed buffer untouched until Wait returns.
class WriteBehind {
 public:
  explicit WriteBehind(Host& host) : host_(host) {}
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Starts the thread; false when it cannot be made (the caller then writes itself).
  bool Start();
  // Hands length bytes at data to the thread, to be written to handle. Only after Wait.
  void Hand(FileHandle handle, const char* data, std::size_t length);
  // Waits for the write in flight: its result, kNone when nothing was in flight.
  HostError Wait();

 private:
  void Run();

  Host& host_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
  FileHandle handle_ = -1;
  const char* data_ = nullptr;
  std::size_t length_ = 0;
  bool busy_ = false;  // a write is handed and not yet done
  bool ending_ = false;
  HostError result_ = HostError::kNone;
};

}  // namespace orbilex
