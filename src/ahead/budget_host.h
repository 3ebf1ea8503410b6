#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace orbilex {

class AreaPool;

// The host of a helper's work on area k: every directory it lists counts against the pool's
// memory, from the listing until the helper is done with the area. A listing that does not fit
// is given back at once; the helper waits for room, then lists the directory again (or, without
// wait, takes it as unreadable: a scout then looks nothing up).
class BudgetHost final : public ForwardingHost {
 public:
  BudgetHost(Host& inner, AreaPool& pool, int k, bool wait)
      : ForwardingHost(inner), pool_(pool), k_(k), wait_(wait) {}
  ~BudgetHost() override;
  BudgetHost(const BudgetHost&) = delete;
  BudgetHost& operator=(const BudgetHost&) = delete;

  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override;

  // What a directory index of these entries takes, roughly.
  static std::size_t Footprint(const std::vector<DirEntry>& entries);

 private:
  AreaPool& pool_;
  const int k_;
  const bool wait_;
  std::size_t held_ = 0;
};

}  // namespace orbilex
