#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dos/dir_index.h"
#include "host/forwarding_host.h"

namespace orbilex {

class AreaPool;

// The host of a helper's work on area k: every directory it lists counts against the pool's
// memory, from the listing until the helper is done with the area. The room is asked for before
// the directory is read, and the listing holds no more entries than fit in it: a directory found
// larger is counted to its end and asked for again with the room it takes, so that it is read
// twice at most. Once the directory index holds the listing, the room gives way to what the
// index holds. The area being written lists at once, as one thread does; a helper further ahead
// whose directory never fits waits until its area is written. A scout's listing never waits and
// always fits within the memory (else the scout looks nothing up).
class BudgetHost final : public ForwardingHost {
 public:
  BudgetHost(Host& inner, AreaPool& pool, int k, bool scout)
      : ForwardingHost(inner), pool_(pool), k_(k), scout_(scout) {}
  ~BudgetHost() override;
  BudgetHost(const BudgetHost&) = delete;
  BudgetHost& operator=(const BudgetHost&) = delete;

  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override;
  void ListingIndexed(std::size_t bytes) override;

  // The room a listing of a directory this large takes, with the index made of it.
  static std::size_t RoomFor(const DirExtent& extent);
  // What an entry of a directory not yet read is reckoned to take, with its part of the index
  // (16 bytes of name beyond the string itself).
  static constexpr std::size_t kEntryBytes = sizeof(DirEntry) + 16 + DirIndex::kEntryBytes;
  // The room first asked for a listing: the directories of most areas fit in it.
  static constexpr std::size_t kFirstRoom = 256 * 1024;

 private:
  AreaPool& pool_;
  const int k_;
  const bool scout_;
  std::size_t held_ = 0;
  // Of held_: the room of the last listing, until its index is made, and the index made last.
  std::size_t listing_ = 0;
  std::size_t index_ = 0;
};

}  // namespace orbilex
