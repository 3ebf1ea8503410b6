/*
 * Passes the words after the program name, none when argc is 0, to StartOrbilex.
 */
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "host/host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  orbilex::StartOrbilex(orbilex::SystemHost(), words);
}
