#include "dos/dos.h"

#include <utility>

namespace orbilex {

Dos::Dos(Host& host)
    : host_(host),
      console_(host, [this](HostError error) { ConsoleFailed(error); }),
      paths_(host, [this](HostError error) { return Relieve(error); }) {}

bool Dos::Relieve(HostError error) {
  if (!IsShortage(error) || !relief_) return false;
  return relief_();
}

bool Dos::CheckBreak() {
  if (stop_) return true;
  if (!outputs_.Committed() && host_.BreakRequested()) Halt(Stop::End(dos::kBreak));
  return Stopped();
}

void Dos::Halt(Stop stop) {
  if (stop_) return;
  stop_ = std::move(stop);
  console_.Mute(true);
}

void Dos::ConsoleFailed(HostError error) {
  if (error == HostError::kInterrupted && host_.BreakRequested()) {
    Halt(Stop::End(dos::kBreak));
  } else {
    Halt(Stop::ConsoleFailed(dos::kWriteFault));
  }
}

std::optional<Stop> Dos::TakeStop() {
  std::optional<Stop> stop = std::move(stop_);
  stop_.reset();
  console_.Mute(false);
  return stop;
}

}  // namespace orbilex
