/*
 * Maps a host error from opening a file to a DOS error number, and separately looks up the fixed
 * text for such a number.
 */
#include "dos/dos_codes.h"

namespace orbilex {
namespace {

struct Message {
  int code;
  std::string_view text;
};

constexpr Message kMessages[] = {
    {2, "File not found"},  {3, "Path not found"},    {5, "Access denied"},
    {6, "Invalid handle"},  {8, "Not enough memory"}, {10, "Invalid environment"},
    {11, "Invalid format"}, {18, "No more files"},
};

}  // namespace

// Returns an empty view for a code the table lacks; the texts are string literals, so a returned
// view stays valid for the whole run.
std::string_view DosErrorMessage(int code) {
  for (const Message& m : kMessages) {
    if (m.code == code) return m.text;
  }
  return {};
}

int DosCodeForOpen(HostError error) {
  switch (error) {
    case HostError::kNone:
      return 0;
    case HostError::kNotFound:
      return dos::kFileNotFound;
    case HostError::kNotDirectory:
    case HostError::kLoop:
    case HostError::kNameTooLong:
      return dos::kPathNotFound;
    case HostError::kAccess:
    case HostError::kIsDirectory:
    case HostError::kReadOnly:
    case HostError::kBusy:
      return dos::kAccessDenied;
    case HostError::kTooManyFiles:
      return dos::kTooManyOpenFiles;
    case HostError::kNoMemory:
      return dos::kNotEnoughMemory;
    // These have no closer code here and leave the switch for the general failure. Without a
    // default label, a compiler can warn when a new HostError is not handled.
    case HostError::kNoSpace:
    case HostError::kTooLarge:
    case HostError::kIo:
    case HostError::kInterrupted:
    case HostError::kOther:
      break;
  }
  return dos::kGeneralFailure;
}

}  // namespace orbilex
