#include "ahead/budget_host.h"

#include <algorithm>
#include <limits>

#include "ahead/area_pool.h"
#include "dos/dir_index.h"

namespace orbilex {

BudgetHost::~BudgetHost() { pool_.Release(held_); }

std::size_t BudgetHost::RoomFor(const DirExtent& extent) {
  // Each entry, its name where it does not fit in the string itself, and the index made of them
  // while the listing is still held.
  return extent.entries * (sizeof(DirEntry) + 1) + extent.name_bytes +
         DirIndex::FootprintFor(extent.entries, extent.name_bytes);
}

HostError BudgetHost::ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  // A listing that no index took (nor freed) stays held until the area is done.
  listing_ = 0;
  std::size_t room = kFirstRoom;
  std::size_t most = room / kEntryBytes;
  for (bool exact = false;;) {
    switch (pool_.ReserveListing(k_, room, scout_)) {
      case AreaPool::Room::kNone:
        return HostError::kNoMemory;
      case AreaPool::Room::kAtOnce:
        // As one thread lists it: not counted against the memory of the helpers ahead.
        return inner().ListDirectory(path, entries);
      case AreaPool::Room::kGranted:
        break;
    }
    if (exact) entries.reserve(most);
    bool more = false;
    DirExtent extent;
    const HostError error = inner().ListDirectoryUpTo(path, most, entries, more, extent);
    if (!more) {
      held_ += room;
      listing_ = room;
      return error;
    }
    pool_.Release(room);
    // The directory as counted, with a little more for one that grows meanwhile; one larger than
    // the memory waits for its turn.
    extent.entries += extent.entries / 64 + 16;
    extent.name_bytes += extent.name_bytes / 64 + 16 * 12;
    most = extent.entries;
    room = RoomFor(extent);
    if (room > pool_.ahead_budget()) room = std::numeric_limits<std::size_t>::max();
    exact = true;
  }
}

void BudgetHost::ListingIndexed(std::size_t bytes) {
  // The listing's room and the index before are free; an index of the area being written
  // (listed at once) is outside the memory.
  const std::size_t took = listing_ > 0 ? bytes : 0;
  pool_.Settle(listing_ + index_, took);
  held_ = held_ - listing_ - index_ + took;
  listing_ = 0;
  index_ = took;
}

}  // namespace orbilex
