#include "ahead/budget_host.h"

#include "ahead/area_pool.h"

namespace orbilex {

BudgetHost::~BudgetHost() { pool_.Release(held_); }

std::size_t BudgetHost::Footprint(const std::vector<DirEntry>& entries) {
  // Each entry, its name where it does not fit in the string itself, and the index's hash slots
  // and links.
  constexpr std::size_t kShortName = 15;
  constexpr std::size_t kIndexPerEntry = 4 + 2 * 8;
  std::size_t bytes = 0;
  for (const DirEntry& entry : entries) {
    bytes += sizeof(DirEntry) + kIndexPerEntry;
    if (entry.name.size() > kShortName) bytes += entry.name.size() + 1;
  }
  return bytes;
}

HostError BudgetHost::ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  if (!pool_.BeginListing(k_, wait_)) return HostError::kNoMemory;
  struct Listing {
    AreaPool& pool;
    ~Listing() { pool.EndListing(); }
  } listing{pool_};
  HostError error = inner().ListDirectory(path, entries);
  const std::size_t bytes = Footprint(entries);
  if (!pool_.ReserveIndex(k_, bytes, false)) {
    entries.clear();
    entries.shrink_to_fit();
    if (!wait_ || !pool_.ReserveIndex(k_, bytes, true)) return HostError::kNoMemory;
    error = inner().ListDirectory(path, entries);
  }
  held_ += bytes;
  return error;
}

}  // namespace orbilex
