/*
 * Holds at most one pending stop, which mutes the console until TakeStop hands it over; the
 * console and the paths report host errors back through callbacks into this object.
 */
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

void Dos::MakeBreakStop() { Halt(Stop::End(dos::kBreak)); }

void Dos::FatalStop(int number, std::string_view what, std::string_view name) {
  Halt(Stop::Fatal(number, what, name));
}

void Dos::Halt(Stop stop) {
  // A later stop is dropped, so the first cause is the one reported.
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
  // A moved-from optional still holds a value, so without the reset Stopped would stay true.
  stop_.reset();
  console_.Mute(false);
  return stop;
}

}  // namespace orbilex
