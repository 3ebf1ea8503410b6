#include "ahead/budget_host.h"

#include <algorithm>
#include <limits>

#include "ahead/area_pool.h"

namespace orbilex {

BudgetHost::~BudgetHost() { pool_.Release(held_); }

std::size_t BudgetHost::Footprint(const std::vector<DirEntry>& entries) {
  // Each entry, its name where it does not fit in the string itself, and the index's hash slots
  // and links.
  constexpr std::size_t kShortName = 15;
  std::size_t bytes = 0;
  for (const DirEntry& entry : entries) {
    bytes += sizeof(DirEntry) + kIndexPerEntry;
    if (entry.name.size() > kShortName) bytes += entry.name.size() + 1;
  }
  return bytes;
}

HostError BudgetHost::ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  constexpr std::size_t kGrowth = 8;
  for (std::size_t room = kFirstRoom;;) {
    switch (pool_.ReserveListing(k_, room, scout_)) {
      case AreaPool::Room::kNone:
        return HostError::kNoMemory;
      case AreaPool::Room::kAtOnce: {
        // As one thread lists it: not counted against the memory of the helpers ahead.
        return inner().ListDirectory(path, entries);
      }
      case AreaPool::Room::kGranted:
        break;
    }
    bool more = false;
    const HostError error = inner().ListDirectoryUpTo(path, room / kEntryBytes, entries, more);
    if (!more) {
      const std::size_t bytes = Footprint(entries);
      pool_.Settle(room, bytes);
      held_ += bytes;
      return error;
    }
    pool_.Release(room);
    // Larger steps up to the whole memory; a directory larger than that waits for its turn.
    room = room >= pool_.ahead_budget() ? std::numeric_limits<std::size_t>::max()
                                        : std::min(room * kGrowth, pool_.ahead_budget());
  }
}

}  // namespace orbilex
