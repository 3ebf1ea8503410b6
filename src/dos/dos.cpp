#include "dos/dos.h"

#include <cstdlib>

namespace orbilex {

Dos::Dos(Host& host)
    : host_(host),
      console_(host, [this](HostError error) { ConsoleFailed(error); }),
      paths_(host, [this](HostError error) { return Relieve(error); }) {}

bool Dos::Relieve(HostError error) {
  if (!IsShortage(error) || !relief_) return false;
  return relief_();
}

void Dos::CheckBreak() {
  if (!outputs_.Committed() && host_.BreakRequested()) EndRun(dos::kBreak);
}

void Dos::EndRun(int status) {
  if (!ending_) {
    ending_ = true;
    outputs_.Discard();
    console_.FinishAtExit();
  }
  host_.Exit(outputs_.Committed() ? 0 : status);
  std::abort();  // Exit does not return
}

void Dos::FatalStop(int number, std::string_view what, std::string_view name) {
  if (!ending_) {
    console_.WriteLineEnd();
    console_.Fatal(number, what, name);
  }
  EndRun(number);
  std::abort();  // EndRun does not return
}

void Dos::ConsoleFailed(HostError error) {
  if (error == HostError::kInterrupted && host_.BreakRequested()) EndRun(dos::kBreak);
  if (!ending_) {
    ending_ = true;
    outputs_.Discard();
  }
  host_.Exit(outputs_.Committed() ? 0 : dos::kWriteFault);
  std::abort();  // Exit does not return
}

}  // namespace orbilex
