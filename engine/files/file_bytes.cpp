#include "engine/files/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#if !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define DOTS_MAP_FILES 1
#endif

namespace engine {
namespace {

std::string reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// The file's size, once it is known to be an ordinary file.
bool regular_file_size(int fd, const std::string& path, std::size_t& size, std::string& error) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = reason("cannot read", path);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "cannot read " + path + ": not a file";
    return false;
  }
  size = std::size_t(st.st_size);
  return true;
}

// Reads `size` bytes, all of them or nothing.
bool read_all(int fd, const std::string& path, std::vector<std::uint8_t>& out, std::size_t size, std::string& error) {
  out.resize(size);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::read(fd, out.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n == 0 ? "cannot read " + path + ": the file got shorter" : reason("cannot read", path);
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

std::shared_ptr<const FileBytes> FileBytes::own(std::vector<std::uint8_t> bytes) { return owning(std::move(bytes)); }

std::shared_ptr<FileBytes> FileBytes::owning(std::vector<std::uint8_t> bytes) {
  std::shared_ptr<FileBytes> f(new FileBytes);
  f->owned_ = std::move(bytes);
  f->data_ = f->owned_.data();
  f->size_ = f->owned_.size();
  return f;
}

std::shared_ptr<const FileBytes> FileBytes::open(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = reason("cannot open", path);
    return nullptr;
  }
  std::shared_ptr<FileBytes> f;
  std::size_t size = 0;
  if (regular_file_size(fd, path, size, error)) {
#if DOTS_MAP_FILES
    // An empty file cannot be mapped, and some file systems cannot map at all: those are read.
    void* m = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    if (m != MAP_FAILED) {
      f.reset(new FileBytes);
      f->mapping_ = m;
      f->data_ = static_cast<const std::uint8_t*>(m);
      f->size_ = size;
    }
#endif
    std::vector<std::uint8_t> bytes;
    if (!f && read_all(fd, path, bytes, size, error)) f = owning(std::move(bytes));
  }
  ::close(fd);  // a mapping keeps the file open by itself
  return f;
}

void FileBytes::let_go() const {
#if DOTS_MAP_FILES
  // The mapping is private and never written, so there is nothing to lose: the kernel simply
  // unmaps the pages it had brought in.
  if (mapping_) ::madvise(mapping_, size_, MADV_DONTNEED);
#endif
}

FileBytes::~FileBytes() {
  if (!mapping_) return;
#if DOTS_MAP_FILES
  ::munmap(mapping_, size_);
#endif
}

}  // namespace engine
