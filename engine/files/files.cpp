#include "engine/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::files {
namespace {

std::string describe(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::optional<WriteFailure>& simulated_failure() {
  static std::optional<WriteFailure> failure;
  return failure;
}

// True, with errno set as the system would set it, when a test has made `step` fail.
bool fails_by_simulation(WriteStep step) {
  const auto& failure = simulated_failure();
  if (!failure || failure->step != step) return false;
  errno = failure->error_number;
  return true;
}

// Highest suffix number move_aside tries before giving up.
constexpr int kMaxAsideNumber = 10000;

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

// Flushes a folder's entries (the rename) to the disk. Some file systems refuse this; the new file
// is in place either way, so a refusal is not a failure.
void flush_folder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string parent_folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool make_folders(const std::string& path, std::string& error) {
  if (path.empty()) return true;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    error = describe("cannot create folder", path);
    return false;
  }
  std::string parent = parent_folder(path);
  if (parent != path && !make_folders(parent, error)) return false;
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    error = describe("cannot create folder", path);
    return false;
  }
  return true;
}

std::optional<std::string> read_file(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = describe("cannot open", path);
    return std::nullopt;
  }
  std::string bytes;
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = describe("cannot read", path);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, std::size_t(n));
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::string& path, std::string& error) {
  auto bytes = read_file(path, error);
  if (!bytes) return std::nullopt;
  return split_lines(*bytes);
}

bool write_file_atomic(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string folder = parent_folder(path);
  if (!make_folders(folder, error)) return false;
  const std::string temp = path + ".tmp";
  int fd = fails_by_simulation(WriteStep::create) ? -1
                                                  : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = describe("cannot create", temp);
    return false;
  }
  auto fail = [&](const char* what) {
    error = describe(what, temp);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (fails_by_simulation(WriteStep::write) || !write_all(fd, bytes)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("cannot close");
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = describe("cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  flush_folder(folder);
  return true;
}

void simulate_write_failure(std::optional<WriteFailure> failure) { simulated_failure() = failure; }

std::optional<std::string> move_aside(const std::string& path, const std::string& label, std::string& error) {
  for (int n = 1; n <= kMaxAsideNumber; ++n) {
    std::string target = path + "." + label + "-" + std::to_string(n);
    if (exists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) {
      error = describe("cannot rename", path);
      return std::nullopt;
    }
    return target;
  }
  error = "no free name to set " + path + " aside";
  return std::nullopt;
}

}  // namespace engine::files
