#pragma once
// A whole file's bytes, read-only, shared by whoever holds them.
// On the desktop the file is mapped: only the parts someone reads become resident, so a bundle of
// which the first page needs a tenth costs a tenth of its size, and opening it copies nothing.
// Where mapping is unavailable (the browser's in-memory file system) the bytes are read in one go.
// The game's asset files are read-only data of the installation; they are not expected to change
// while the game runs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class FileBytes {
 public:
  // The file's bytes, or null with `error` saying why.
  static std::shared_ptr<const FileBytes> open(const std::string& path, std::string& error);
  // Bytes already in memory (tests, tools, downloaded files).
  static std::shared_ptr<const FileBytes> own(std::vector<std::uint8_t> bytes);

  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

  // Once what was read has been taken in (a picture uploaded, a page built), a mapped file's pages
  // leave the process's memory; they are read from the file again when next touched, and the bytes
  // stay the same and where they are. Safe while others read them. Bytes held in memory stay.
  void let_go() const;

 private:
  FileBytes() = default;
  static std::shared_ptr<FileBytes> owning(std::vector<std::uint8_t> bytes);

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  void* mapping_ = nullptr;            // set when the bytes are a mapping of the file
  std::vector<std::uint8_t> owned_;    // otherwise they live here
};

}  // namespace engine
