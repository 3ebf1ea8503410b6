#pragma once

#include <string_view>

#include "host/host.h"

namespace orbilex {

// DOS error numbers the program reports, and the stop numbers of a failed file operation.
namespace dos {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kNotEnoughMemory = 8;
inline constexpr int kGeneralFailure = 31;
inline constexpr int kReadFault = 100;
inline constexpr int kWriteFault = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kBreak = 255;
}  // namespace dos

// The DOS status of a failed opening. A missing file counts as "File not found": callers
// resolve the directory first, and a missing directory is "Path not found" there.
int DosCodeForOpen(HostError error);

// The message of a DOS code that the error reporter knows ("File not found"); empty for any
// other code.
std::string_view DosErrorMessage(int code);

}  // namespace orbilex
