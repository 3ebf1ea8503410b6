// SPDX-License-Identifier: MIT
// Runs one command and tells how long it took and how much memory it held at most.
//
//   orbilex_bench_measure STDOUT_FILE PROGRAM [ARGUMENTS...]
//
// The command runs with standard output sent to STDOUT_FILE and standard input from /dev/null.
// Prints "<wall seconds> <peak resident KiB> <exit status> <user seconds> <system seconds>"; the
// peak and the processor times are the child's own (wait4), so nothing of this runner counts.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orbilex_bench_measure STDOUT_FILE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (out < 0 || in < 0) {
    std::perror(argv[1]);
    return 2;
  }
  const double start = Now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(in, STDIN_FILENO);
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    return 2;
  }
  const double seconds = Now() - start;
  const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  auto cpu = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  std::printf("%.6f %ld %d %.6f %.6f\n", seconds, usage.ru_maxrss, exit_status, cpu(usage.ru_utime),
              cpu(usage.ru_stime));
  return 0;
}
