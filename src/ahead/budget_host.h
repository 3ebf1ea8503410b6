#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace orbilex {

class AreaPool;

// The host of a helper's work on area k: every directory it lists counts against the pool's
// memory, from the listing until the helper is done with the area. The room is asked for before
// the directory is read, and the listing holds no more entries than fit in it: a directory found
// larger is asked for again with more room. The area being written lists at once, as one thread
// does; a helper further ahead whose directory never fits waits until its area is written. A
// scout's listing never waits and always fits within the memory (else the scout looks nothing
// up).
class BudgetHost final : public ForwardingHost {
 public:
  BudgetHost(Host& inner, AreaPool& pool, int k, bool scout)
      : ForwardingHost(inner), pool_(pool), k_(k), scout_(scout) {}
  ~BudgetHost() override;
  BudgetHost(const BudgetHost&) = delete;
  BudgetHost& operator=(const BudgetHost&) = delete;

  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override;

  // What a directory index of these entries takes, roughly.
  static std::size_t Footprint(const std::vector<DirEntry>& entries);
  // What the directory index adds to each entry: its hash slots and its link.
  static constexpr std::size_t kIndexPerEntry = 4 + 2 * 8;
  // What an entry of a directory not yet read is reckoned to take (with 16 bytes of name beyond
  // the string itself).
  static constexpr std::size_t kEntryBytes = sizeof(DirEntry) + kIndexPerEntry + 16;
  // The room first asked for a listing: the directories of most areas fit in it.
  static constexpr std::size_t kFirstRoom = 256 * 1024;

 private:
  AreaPool& pool_;
  const int k_;
  const bool scout_;
  std::size_t held_ = 0;
};

}  // namespace orbilex
