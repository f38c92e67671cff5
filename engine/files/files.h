#pragma once
// Plain file helpers for the game's data folder: whole files read and replaced at once.
// Every failure returns false / nothing and describes itself in `error`; nothing throws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

bool exists(const std::string& path);

// The folder part of `path` ("" when it has none).
std::string parent_folder(const std::string& path);

// Creates `path` and any missing parents; true when the folder exists afterwards.
bool make_folders(const std::string& path, std::string& error);

std::optional<std::string> read_file(const std::string& path, std::string& error);

// Splits text into lines ended by "\n", "\r" or "\r\n". A last line without an ending counts;
// an ending at the very end adds no empty line.
std::vector<std::string> split_lines(std::string_view text);

std::optional<std::vector<std::string>> read_lines(const std::string& path, std::string& error);

// Replaces the file at `path` by `bytes` so that, whatever happens, the file afterwards holds either
// its old bytes or the new ones: the bytes go to a temporary file beside it, which is flushed to the
// disk and renamed over `path`; then the folder itself is flushed. The temporary file is this
// program's own: a new name "<path>.tmp-<process id>-<counter>", created only when nothing of that
// name exists and never through a symbolic link (a name that is taken is passed over), so that two
// programs saving into one folder never write into one file and the rename is the only moment the
// file changes. Missing folders are created. On failure the temporary file is removed and `path` is
// untouched.
bool write_file_atomic(const std::string& path, std::string_view bytes, std::string& error);

// For tests of what the game does when a save cannot be written: until it is set back to nothing,
// every write_file_atomic fails at `step` with the system error `error_number`, exactly as a real
// failure there would (EROFS when creating the temporary file: a read-only folder; ENOSPC when
// writing it: a full disk), and cleans up the same way; `set_aside` makes move_aside fail instead
// (EROFS: a read-only folder, which a test running as root could not make). Reading still works.
enum class WriteStep { create, write, set_aside };
struct WriteFailure {
  WriteStep step;
  int error_number;
};
void simulate_write_failure(std::optional<WriteFailure> failure);

// What clear_leftover_temporaries found of saves that never finished.
struct LeftoverTemporaries {
  int cleared = 0;  // files (or links) removed
  int skipped = 0;  // folders of such a name, left alone: a save only passes over them
};
// Removes the temporary files write_file_atomic left beside `path` when its program was stopped
// mid-save (and the fixed name "<path>.tmp" of earlier builds), never following a link; files of a
// program that still runs are left to it.
LeftoverTemporaries clear_leftover_temporaries(const std::string& path);

// Renames `path` to the first free name "<path>.<label>-1", "<path>.<label>-2", ... and returns
// that name; the file itself is kept, never deleted.
std::optional<std::string> move_aside(const std::string& path, const std::string& label, std::string& error);

}  // namespace engine::files
