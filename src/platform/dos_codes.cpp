/*
 * Folds host errors into the few DOS codes that a failed file operation reports, keeping 0 for
 * success so that callers can test the result against zero.
 */
#include "platform/dos_codes.h"

namespace orbilex {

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
    // Listed by name instead of under a default label, so a compiler that checks enum switches can
    // point out a new value.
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
