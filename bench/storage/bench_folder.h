#pragma once
// A folder under /tmp for one benchmark, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

struct BenchFolder {
  std::string path;
  BenchFolder() {
    char name[] = "/tmp/dots-bench-XXXXXX";
    path = mkdtemp(name);
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
};
