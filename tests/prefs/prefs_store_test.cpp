/*
 * Checks the preferences store in memory, on disk and back: typed values, saves that change
 * nothing, files that cannot be used, and saves cut short by errors, a size limit or a kill. A
 * test usually opens a store in its own temporary folder, sets values and saves, then judges the
 * result by a second store, the raw bytes or the log. The log and the simulated failures are
 * shared by the whole process, so the log is cleared before each test and a simulation is ended by
 * the test that began it.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/prefs/crc32.h"
#include "tests/prefs/prefs_print.h"
#include "tests/support/temp_folder.h"
#include "tests/support/temporary_files.h"
#include "tests/support/text_files.h"

#if !defined(__EMSCRIPTEN__)
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using engine::PrefsEntry;

#if !defined(__EMSCRIPTEN__)
// Returns 0 when the file cannot be looked up. A replaced file shows a new number, because the new
// file exists beside the old one until it takes over the name.
static ino_t file_inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
#endif
using engine::PrefsStore;

using testing_support::read_text;
using testing_support::write_text;

namespace {

class PrefsStoreTest : public testing::Test {
 protected:
  void SetUp() override { engine::clear_log(); }
  std::string path() const { return dir.file("prefs.store"); }
  bool logged(const std::string& part) const {
    for (const auto& line : engine::log_lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  testing_support::TempFolder dir;
};

TEST_F(PrefsStoreTest, AMissingFileIsAFreshInstall) {
  PrefsStore store;
  store.open(path());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(engine::log_lines().empty());
}

TEST_F(PrefsStoreTest, ValuesKeepTheirTypeAndPlace) {
  PrefsStore store;
  store.set_int("a", 1);
  store.set_string("b", "two");
  store.set_int("c", 3);
  // A value of another type replaces the number but keeps the entry at index 0, so there are still
  // three entries. Reading it as a number then finds nothing instead of converting the text.
  store.set_string("a", "now text");
  EXPECT_EQ(store.get_int("a"), std::nullopt);
  ASSERT_NE(store.get_string("a"), nullptr);
  EXPECT_EQ(*store.get_string("a"), "now text");
  EXPECT_EQ(store.get_string("c"), nullptr);
  EXPECT_TRUE(store.has("b"));
  EXPECT_FALSE(store.has("B"));
  ASSERT_EQ(store.entries().size(), 3u);
  EXPECT_EQ(store.entries()[0].key, "a");
  store.delete_all();
  EXPECT_FALSE(store.has("a"));
  EXPECT_TRUE(store.entries().empty());
}

TEST_F(PrefsStoreTest, WrittenStoreReopensEqual) {
  PrefsStore store;
  store.open(path());
  // A letter of more than one byte, control characters and the lowest 32-bit integer must all come
  // back unchanged, with the entries in the same order.
  store.set_string("name", "Ж\n\t");
  store.set_int("min", INT32_MIN);
  store.set_int("version", 2);
  ASSERT_TRUE(store.write_to_disk());
  PrefsStore again;
  again.open(path());
  EXPECT_EQ(again.entries(), store.entries());
}

TEST_F(PrefsStoreTest, SameSettingsGiveSameBytes) {
  PrefsStore a, b;
  a.open(dir.file("a"));
  b.open(dir.file("b"));
  for (PrefsStore* s : {&a, &b}) {
    s->set_int("x", 1);
    s->set_string("y", "z");
    ASSERT_TRUE(s->write_to_disk());
  }
  EXPECT_EQ(read_text(dir.file("a")), read_text(dir.file("b")));
}

#if !defined(__EMSCRIPTEN__)
// A save that would write what the file holds leaves the file alone: the same inode, no rename.
TEST_F(PrefsStoreTest, OnlyChangedContentsAreWritten) {
  auto inode = [&] { return file_inode(path()); };
  PrefsStore store;
  store.open(path());
  store.set_int("x", 1);
  ASSERT_TRUE(store.write_to_disk());
  const auto first = inode();

  store.delete_all();
  store.set_int("x", 1);  // built afresh, the same contents
  ASSERT_TRUE(store.write_to_disk());
  EXPECT_EQ(inode(), first) << "unchanged contents were written again";

  PrefsStore reopened;  // a store read from the file knows what it holds too
  reopened.open(path());
  ASSERT_TRUE(reopened.write_to_disk());
  EXPECT_EQ(inode(), first);

  reopened.set_int("x", 2);
  ASSERT_TRUE(reopened.write_to_disk());
  EXPECT_NE(inode(), first);

  std::filesystem::remove(path());  // gone behind the store's back: written again, unchanged or not
  ASSERT_TRUE(reopened.write_to_disk());
  PrefsStore check;
  check.open(path());
  EXPECT_EQ(check.entries(), reopened.entries());
}
#endif

TEST_F(PrefsStoreTest, AStoreWithoutFileRefusesToWrite) {
  PrefsStore store;
  store.set_int("x", 1);
  EXPECT_FALSE(store.write_to_disk());
  EXPECT_TRUE(logged("no file"));
}

TEST_F(PrefsStoreTest, FailedWriteIsLoggedAndKeepsThePreviousFile) {
  PrefsStore store;
  store.open(path());
  store.set_int("old", 1);
  ASSERT_TRUE(store.write_to_disk());
  const std::string before = read_text(path());
  // Fails at creating the temporary file, before any contents are written. The simulation ends
  // before the checks, so later tests see a working file layer.
  engine::files::simulate_write_failure({{engine::files::WriteStep::create, EROFS}});
  store.set_int("new", 2);
  EXPECT_FALSE(store.write_to_disk());
  engine::files::simulate_write_failure(std::nullopt);
  EXPECT_TRUE(logged("Impossible to save the preferences store"));
  EXPECT_EQ(read_text(path()), before);
}

// Byte runs that are not a store this build wrote; each must be set aside and the game start afresh.
struct Unusable {
  const char* name;
  std::string bytes;
  // Added to the path of the file set aside; the newer format expects a different ending.
  const char* kept_as = ".damaged-1";
};

std::string valid_store_bytes() {
  auto b = engine::store_format::encode({{"music", 3}, {"id", std::string("Player")}});
  return std::string(b.begin(), b.end());
}

// Recomputes the checksum over all but the last four bytes and stores it there, lowest byte first:
// 0x11223344 becomes 44 33 22 11. Without this, the checksum alone could reject a changed byte,
// and the checks behind it would go untested. Needs at least four bytes.
std::string resealed(std::string bytes) {
  std::uint32_t crc = engine::crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() - 4);
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = char(crc >> (8 * i));
  return bytes;
}

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

class UnusableFile : public PrefsStoreTest, public testing::WithParamInterface<Unusable> {};

TEST_P(UnusableFile, IsLoggedKeptAsideAndTheStoreStartsEmpty) {
  write_text(path(), GetParam().bytes);
  PrefsStore store;
  store.open(path());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(logged("is unusable")) << GetParam().name;
  EXPECT_FALSE(std::filesystem::exists(path()));
  EXPECT_EQ(read_text(path() + GetParam().kept_as), GetParam().bytes);

  // The next save writes a good file beside the kept one.
  store.set_int("music", 0);
  ASSERT_TRUE(store.write_to_disk());
  PrefsStore again;
  again.open(path());
  EXPECT_EQ(again.get_int("music"), 0);
  EXPECT_EQ(read_text(path() + GetParam().kept_as), GetParam().bytes) << "the kept copy is not written to";
}

// The resealed cases carry a matching checksum and must fail for what they hold: bytes 0 to 7
// replaced, byte 8 set to 2, bytes 12 to 15 set to 0xFF, or byte 16 set to 7. Only the change to
// byte 8 leads to the .newer name. The garbage string states its length, 20, because it contains a
// zero byte at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Table, UnusableFile,
    testing::Values(Unusable{"empty", ""}, Unusable{"truncated", valid_store_bytes().substr(0, 30)},
                    Unusable{"wrong_magic", resealed("NOTPREFS" + valid_store_bytes().substr(8))},
                    Unusable{"wrong_type", [] { auto b = valid_store_bytes(); b[16] = 7; return resealed(b); }()},
                    Unusable{"huge_numbers", [] { auto b = valid_store_bytes(); b[12] = b[13] = b[14] = b[15] = '\xFF';
                                                  return resealed(b); }()},
                    Unusable{"garbage", std::string("\x89PNG\r\n\x1a\n garbage \0\xff\xfe", 20)},
                    Unusable{"ini_text", "version=2\nmusic=3\n"},
                    Unusable{"newer_format", [] { auto b = valid_store_bytes(); b[8] = 2; return resealed(b); }(),
                             ".newer-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, EachDamagedFileGetsItsOwnName) {
  for (int n = 1; n <= 3; ++n) {
    write_text(path(), "damaged " + std::to_string(n));
    PrefsStore store;
    // Opening alone sets the file aside, without any save, so each round leaves the path free for
    // the next.
    store.open(path());
  }
  EXPECT_EQ(read_text(path() + ".damaged-1"), "damaged 1");
  EXPECT_EQ(read_text(path() + ".damaged-3"), "damaged 3");
}

TEST_F(PrefsStoreTest, AFolderInThePlaceOfTheFileIsSetAside) {
  std::filesystem::create_directories(path() + "/x");
  PrefsStore store;
  store.open(path());
  EXPECT_TRUE(logged("is unusable"));
  EXPECT_TRUE(std::filesystem::is_directory(path() + ".damaged-1/x"));
}

// In a read-only folder the damaged file stays where it is, never written over; the failure to set
// it aside, tried again at every save, is told of once and counted.
TEST_F(PrefsStoreTest, AFileThatCannotBeSetAsideIsNeverOverwrittenAndToldOfOnce) {
  constexpr int kSaves = 12;
  write_text(path(), "damaged");
  engine::files::simulate_write_failure({{engine::files::WriteStep::set_aside, EROFS}});
  PrefsStore store;
  store.open(path());
  store.set_int("music", 1);
  // The failure during open is the one logged; each of the 12 saves tries again, fails and adds to
  // the count. The summary therefore says 12 more times, not 13.
  for (int save = 0; save < kSaves; ++save) EXPECT_FALSE(store.write_to_disk());
  engine::files::simulate_write_failure(std::nullopt);
  EXPECT_EQ(read_text(path()), "damaged");
  const auto& lines = engine::log_lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("could not be set aside") != l.npos; }),
            1);
  ASSERT_EQ(engine::repeat_summary().size(), 1u);
  EXPECT_NE(engine::repeat_summary()[0].find("Happened " + std::to_string(kSaves) + " more times this run"),
            std::string::npos);

  ASSERT_TRUE(store.write_to_disk()) << "once the folder can be written, the file is set aside first";
  EXPECT_EQ(read_text(path() + ".damaged-1"), "damaged");
}

#if !defined(__EMSCRIPTEN__)

// A full disk, imitated with a file-size limit in a child process so the test runner is not
// affected. The child exits 0 when the write failed and the previous file was kept.
TEST_F(PrefsStoreTest, FullDiskKeepsThePreviousFile) {
  PrefsStore store;
  store.open(path());
  store.set_int("small", 1);
  ASSERT_TRUE(store.write_to_disk());
  const std::string before = read_text(path());

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    store.set_string("big", std::string(100000, 'b'));
    bool written = store.write_to_disk();
    bool kept = read_text(path()) == before && testing_support::temporary_files_beside(path()).empty();
    // Leaves at once, without running destructors or the test runner's clean-up in the child; the
    // temporary folder belongs to the parent.
    _exit(!written && kept ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_text(path()), before);
}

// Two programs saving into one data folder: whoever reads the store at any moment finds one of the
// two whole, never an empty or half-written file.
TEST_F(PrefsStoreTest, TwoProgramsSavingIntoOneFolderNeverShowAnEmptyStore) {
  constexpr int kPrograms = 2;
  constexpr int kSnapshots = 3000;
  {
    // A whole store exists before the programs start, so a missing or broken file can only come
    // from their saving.
    PrefsStore first;
    first.open(path());
    first.set_string("id", "first");
    ASSERT_TRUE(first.write_to_disk());
  }
  std::vector<pid_t> programs;
  for (int p = 0; p < kPrograms; ++p) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::set_log_quiet(true);
      PrefsStore store;
      store.open(path());
      // Has no end, so the child never falls through into the parent's code below; the parent
      // stops it with SIGKILL.
      for (int n = 0;; ++n) {
        // The length cycles from 1000 to 1006 and each program has its own letter, so the contents
        // change with every save; an unchanged store would not be written again.
        store.set_string("id", std::string(1000 + n % 7, char('a' + p)));
        store.write_to_disk();
      }
    }
    programs.push_back(child);
  }
  int unreadable = 0;
  for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) {
    std::string error;
    auto bytes = engine::files::read_file(path(), error);
    // A failed read counts as unreadable too: bytes is then empty and decode is not reached.
    const bool whole = bytes && engine::store_format::decode(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                                             bytes->size()).ok;
    unreadable += whole ? 0 : 1;
  }
  for (pid_t child : programs) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  EXPECT_EQ(unreadable, 0) << "of " << kSnapshots << " snapshots";
}

// A child saving a large store, alternating between two contents, is killed at random moments;
// every time, the file must load and hold one of the two contents whole.
TEST_F(PrefsStoreTest, KilledWhileSavingLeavesOldOrNewContents) {
  constexpr int kKeys = 4000;
  constexpr int kKills = 40;
  // The two versions differ in every entry, so a mixture would match neither: key2 holds 200 times
  // a or b, key3 holds 3 or -3. The 2000 strings alone come to 400000 bytes, which draws out each
  // save.
  auto contents = [&](char fill) {
    std::vector<PrefsEntry> entries;
    for (int k = 0; k < kKeys; ++k) {
      if (k % 2) {
        entries.push_back({"key" + std::to_string(k), std::int32_t(k * (fill == 'a' ? 1 : -1))});
      } else {
        entries.push_back({"key" + std::to_string(k), std::string(200, fill)});
      }
    }
    return entries;
  };
  const auto old_contents = contents('a'), new_contents = contents('b');
  auto fill = [](PrefsStore& store, const std::vector<PrefsEntry>& entries) {
    store.delete_all();
    for (const auto& e : entries) {
      if (auto* n = std::get_if<std::int32_t>(&e.value)) {
        store.set_int(e.key, *n);
      } else {
        store.set_string(e.key, std::get<std::string>(e.value));
      }
    }
  };
  {
    PrefsStore store;
    store.open(path());
    fill(store, old_contents);
    ASSERT_TRUE(store.write_to_disk());
  }

  // The fixed seed repeats the same delays in every run, though where a kill lands within a save
  // still depends on the machine.
  unsigned seed = 12345;
  int mid_write = 0;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PrefsStore store;
      store.open(path());
      // Alternating keeps the saves writing: if the last kill left the new contents in the file,
      // the first save changes nothing but the second does.
      for (bool use_new = true;; use_new = !use_new) {
        fill(store, use_new ? new_contents : old_contents);
        store.write_to_disk();
      }
    }
    seed = seed * 1103515245u + 12345u;
    // Waits 1000 to 30999 microseconds. The shift drops the lowest bits, which repeat with short
    // periods in a generator of this kind.
    usleep(1000 + (seed >> 8) % 30000);
    kill(child, SIGKILL);
    int status = 0;
    // The child must be reaped before the store is opened: until then its process id is still in
    // use, and its temporary file could pass for a running program's.
    waitpid(child, &status, 0);
    // A temporary file left behind shows that the kill fell within a write. The number is recorded
    // but not required, as it depends on timing.
    if (!testing_support::temporary_files_beside(path()).empty()) ++mid_write;

    engine::clear_log();
    PrefsStore after;
    after.open(path());
    // The killed save's temporary file is cleared when the store is opened; nothing else is said.
    for (const auto& line : engine::log_lines())
      ASSERT_NE(line.find("temporary file(s) of unfinished saves"), line.npos) << "kill " << kill_number << ": " << line;
    ASSERT_TRUE(testing_support::temporary_files_beside(path()).empty()) << "kill " << kill_number;
    // Comparing inside ASSERT_TRUE keeps a failure from printing thousands of entries.
    ASSERT_TRUE(after.entries() == old_contents || after.entries() == new_contents) << "kill " << kill_number;
  }
  RecordProperty("kills_during_a_write", mid_write);
}

#endif

}  // namespace
