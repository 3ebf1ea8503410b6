#pragma once

#include <string_view>

namespace orbilex {

class Dos;

// The whole run: start-up report, the configuration file of that name, the listing from banner
// to footer, closing message. Ends the run through dos with its exit status and does not return.
[[noreturn]] void RunOrbilex(Dos& dos, std::string_view configuration);

}  // namespace orbilex
