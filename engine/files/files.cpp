#include "engine/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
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
// Temporary names a save tries before giving up: only a name taken by a leftover of an earlier
// program with the same process id, or put there on purpose, is passed over.
constexpr int kTemporaryNameAttempts = 64;
// The fixed temporary name of earlier builds, cleared with the leftovers.
constexpr const char* kOldTemporarySuffix = ".tmp";
constexpr const char* kTemporaryInfix = ".tmp-";
// Only the program's own user reads and writes its saves.
constexpr mode_t kSavedFileMode = 0600;

std::string temporary_name(const std::string& path, long pid, unsigned counter) {
  return path + kTemporaryInfix + std::to_string(pid) + "-" + std::to_string(counter);
}

// Creates a new temporary file for `path` that nothing else has open; -1 with errno set when none
// can be made.
int create_temporary(const std::string& path, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    temp = temporary_name(path, long(::getpid()), counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kSavedFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The process id in a name "<base>.tmp-<pid>-<counter>", or 0 when the name is not of that form.
long temporary_owner(const std::string& name, const std::string& base) {
  const std::string start = base + kTemporaryInfix;
  if (name.compare(0, start.size(), start) != 0) return 0;
  const char* digits = name.c_str() + start.size();
  char* end = nullptr;
  const long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0) return 0;
  const char* counter = end + 1;
  if (*counter == '\0' || std::strspn(counter, "0123456789") != std::strlen(counter)) return 0;
  return pid;
}

bool still_running(long pid) { return pid != long(::getpid()) && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

bool describes_a_folder(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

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
  auto describe_temporary = [&](const char* what) {
    return std::string(what) + " the temporary file of " + path + ": " + std::strerror(errno);
  };
  std::string temp;
  int fd = fails_by_simulation(WriteStep::create) ? -1 : create_temporary(path, temp);
  if (fd < 0) {
    error = describe_temporary("cannot create");
    return false;
  }
  auto fail = [&](const char* what) {
    error = describe_temporary(what);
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

LeftoverTemporaries clear_leftover_temporaries(const std::string& path) {
  LeftoverTemporaries found;
  const std::string folder = parent_folder(path);
  const std::string base = path.substr(path.find_last_of('/') + 1);  // npos + 1 is 0: the whole path
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return found;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    const long owner = temporary_owner(name, base);
    if (name == base + kOldTemporarySuffix || (owner != 0 && !still_running(owner))) leftovers.push_back(name);
  }
  ::closedir(listing);
  for (const std::string& name : leftovers) {
    const std::string leftover = folder.empty() ? name : folder + "/" + name;
    if (describes_a_folder(leftover)) {
      ++found.skipped;
    } else if (::unlink(leftover.c_str()) == 0) {
      ++found.cleared;
    }
  }
  return found;
}

void simulate_write_failure(std::optional<WriteFailure> failure) { simulated_failure() = failure; }

std::optional<std::string> move_aside(const std::string& path, const std::string& label, std::string& error) {
  for (int n = 1; n <= kMaxAsideNumber; ++n) {
    std::string target = path + "." + label + "-" + std::to_string(n);
    if (exists(target)) continue;
    if (fails_by_simulation(WriteStep::set_aside) || ::rename(path.c_str(), target.c_str()) != 0) {
      error = describe("cannot rename", path);
      return std::nullopt;
    }
    return target;
  }
  error = "no free name to set " + path + " aside";
  return std::nullopt;
}

}  // namespace engine::files
