#pragma once

#include <string_view>

namespace orbilex {

class Dos;

// The whole run: start-up report, the configuration file of that name, the listing from banner
// to footer, closing message. It ends the process (EndRun) with the run's exit status, or with
// the stop that anything below it returned, while everything the scan's helper threads may still
// use is in place.
void RunOrbilex(Dos& dos, std::string_view configuration);

}  // namespace orbilex
