/*
 * Tests the l:: load and save functions over both of their routes. The first tests use the
 * preferences store chosen by the fixture; the last switches to the ini tables, and TearDown
 * switches back.
 */
#include "storage/stored_values.h"

#include "storage/config.h"
#include "tests/storage/store_fixture.h"

namespace {

using StoredValues = StoreTest;

TEST_F(StoredValues, StoreRouteKeepsTypesApart) {
  l::save_int("n", 5);
  l::save_string("s", "text");
  EXPECT_EQ(l::load_int("n", 0), 5);
  EXPECT_EQ(l::load_str("s", ""), "text");
  EXPECT_EQ(l::load_int("s", -1), -1);    // a string is not an integer
  EXPECT_EQ(l::load_str("n", "d"), "d");  // nor the reverse
  EXPECT_TRUE(l::has_int("s"));           // a key of either type exists
  EXPECT_FALSE(l::has_int("missing"));
  EXPECT_EQ(l::load_int("missing", 42), 42);
  EXPECT_EQ(l::load_str("missing", "dflt"), "dflt");
}

TEST_F(StoredValues, StoreRouteIsTheProgramsStoreFile) {
  l::save_int("music", 3);
  ASSERT_TRUE(l::prefs().write_to_disk());
  // Reopening binds the store to the folder again, so the 3 has to come from disk.
  l::open_prefs(dir.path());
  EXPECT_EQ(l::load_int("music", 0), 3);
  EXPECT_EQ(l::prefs().path(), store_path());
}

TEST_F(StoredValues, IniRouteWritesTheWriterAndReadsTheReader) {
  l::use_backend(l::Backend::ini_files);
  Config::ini_s.init();
  Config::ini_l.init();
  l::save_int("n", 5);
  l::save_string("s", "text");
  EXPECT_EQ(Config::ini_s.get("n", 0), 5);
  EXPECT_EQ(Config::ini_s.get("s"), "text");
  EXPECT_FALSE(l::has_int("n"));  // reads go to the reader table
  Config::ini_l.set("n", 9);
  Config::ini_l.set("empty", "");
  EXPECT_EQ(l::load_int("n", 0), 9);
  EXPECT_TRUE(l::has_int("n"));
  // An empty value counts as absent for has_int, yet load_str returns it instead of the default.
  EXPECT_FALSE(l::has_int("empty"));
  EXPECT_EQ(l::load_str("empty", "d"), "");
  EXPECT_TRUE(l::prefs().entries().empty());
}

}  // namespace
