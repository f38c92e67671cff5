#pragma once
// The ways a save can fail to reach the disk, for tables of tests: each breaks the writing of the
// file at a path and mends it again. The read-only folder and the full disk are simulated by the
// file layer (tests may run as root, whom a read-only folder does not stop).
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/files/files.h"

struct FailingWrite {
  const char* name;
  std::function<void(const std::string& path)> break_writes;
  std::function<void(const std::string& path)> mend;
  const char* failed_step;  // as the error words it
  int error_number;

  // What the error, and so the log line, says of the file and the failure.
  std::string described(const std::string& path) const {
    return std::string(failed_step) + " the temporary file of " + path + ": " + std::strerror(error_number);
  }
};

inline void PrintTo(const FailingWrite& f, std::ostream* os) { *os << f.name; }

inline std::vector<FailingWrite> failing_writes() {
  using engine::files::WriteStep;
  auto simulate = [](WriteStep step, int error_number) {
    return [=](const std::string&) { engine::files::simulate_write_failure({{step, error_number}}); };
  };
  auto end_simulation = [](const std::string&) { engine::files::simulate_write_failure(std::nullopt); };
  return {
      {"read_only_folder", simulate(WriteStep::create, EROFS), end_simulation, "cannot create", EROFS},
      {"full_disk", simulate(WriteStep::write, ENOSPC), end_simulation, "cannot write", ENOSPC},
  };
}
