#pragma once

namespace orbilex {

class Dos;

// The whole run: start-up report, configuration, the listing from banner to footer, closing
// message. Ends the run through dos with its exit status and does not return.
[[noreturn]] void RunOrbilex(Dos& dos);

}  // namespace orbilex
