// The folders' layering, checked on the source tree, and the checker itself on small trees that
// break each rule once.
#include <gtest/gtest.h>

#include "tests/layering/include_rules.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

using testing_support::read_text;
using testing_support::write_text;

namespace {

// Joins the findings into one text, each on its own line, so that an empty list gives "".
// Comparing the whole text checks the number, wording and order of the findings at once.
std::string all(const std::vector<layering::Finding>& findings) {
  std::string s;
  for (const auto& f : findings) s += layering::to_string(f) + "\n";
  return s;
}

// For tables that are meant to be right. A mistake in the table fails the calling test with the
// mistake's text, but the rules are still returned and the test goes on.
layering::Rules rules_from(const std::string& text) {
  std::vector<layering::Finding> errors;
  layering::Rules rules = layering::parse_rules(text, "layers.txt", errors);
  EXPECT_EQ(all(errors), "");
  return rules;
}

TEST(Layering, EveryIncludeOfTheSourceTreeFollowsTheTable) {
  const std::string table = read_text(DOTS_SOURCE_DIR "/tests/layering/layers.txt");
  // With no table text there is nothing to judge the tree by, so the test ends here instead of
  // going on with an empty set of rules.
  ASSERT_FALSE(table.empty());
  // ADD_FAILURE does not end the test, so one run lists every finding and not just the first.
  for (const auto& f : layering::check_includes(rules_from(table), DOTS_SOURCE_DIR)) ADD_FAILURE() << to_string(f);
}

TEST(Layering, NoLibraryOfTheGameLinksOneAboveIt) {
  const layering::Rules rules = rules_from(read_text(DOTS_SOURCE_DIR "/tests/layering/layers.txt"));
  for (const auto& f : layering::check_links(rules, DOTS_SOURCE_DIR)) ADD_FAILURE() << to_string(f);
}

// A small tree: a bottom layer, two side by side above it, the top, and a folder apart.
constexpr const char* small_table = R"(
layer base:
layer base/platform: base
layer left: base
layer right: base
layer top: left right base/platform
layer tests: *
platform SDL.h GLES3/
platform-user base/platform: *  # the only one
platform-user tests/pad_test.cpp: SDL.h  # one file
target generated_table: left
)";

// One file added to the small tree, and the complete text of the findings it must cause.
struct TreeCase {
  const char* file;
  const char* text;
  const char* finding;  // "" when the tree keeps the rules
};

class SmallTree : public ::testing::TestWithParam<TreeCase> {
 protected:
  // These files keep the table's rules among themselves, including window.h, which may use SDL.h
  // through the platform-user line. Whatever is found in a case therefore comes from the file that
  // the case adds. A new file here must keep the rules too, or every case fails.
  void SetUp() override {
    write_text(tree.file("base/thing.h"), "#pragma once\n");
    write_text(tree.file("base/platform/window.h"), "#include <SDL.h>\n#include \"base/thing.h\"\n");
    write_text(tree.file("left/l.h"), "#include \"base/thing.h\"\n");
    write_text(tree.file("right/r.h"), "#include \"base/thing.h\"\n");
    write_text(tree.file("top/t.cpp"), "#include \"left/l.h\"\n#include \"right/r.h\"\n#include <vector>\n");
  }
  testing_support::TempFolder tree;
};

TEST_P(SmallTree, AFileIsJudgedByTheTable) {
  const TreeCase& c = GetParam();
  write_text(tree.file(c.file), c.text);
  EXPECT_EQ(all(layering::check_includes(rules_from(small_table), tree.path())), c.finding);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTree,
    ::testing::Values(
        TreeCase{"top/more.cpp", "#include \"base/thing.h\"\n", ""},  // two layers down, through left
        TreeCase{"tests/pad_test.cpp", "#include <SDL.h>\n#include \"top/t.cpp\"\n", ""},
        TreeCase{"left/up.cpp", "// the one edge too many\n#include \"top/t.cpp\"\n",
                 "left/up.cpp:2: left may not include top (\"top/t.cpp\"); left stands on: base\n"},
        TreeCase{"left/side.cpp", "  #  include \"right/r.h\"\n",
                 "left/side.cpp:1: left may not include right (\"right/r.h\"); left stands on: base\n"},
        TreeCase{"base/low.cpp", "#include \"base/platform/window.h\"\n",
                 "base/low.cpp:1: base may not include base/platform (\"base/platform/window.h\"); base stands on: "
                 "nothing else\n"},
        TreeCase{"right/gl.cpp", "#include <GLES3/gl3.h>\n",
                 "right/gl.cpp:1: right may not include the platform header <GLES3/gl3.h>\n"},
        TreeCase{"tests/other_test.cpp", "#include <SDL.h>\n",
                 "tests/other_test.cpp:1: tests may not include the platform header <SDL.h>\n"},
        TreeCase{"right/near.cpp", "#include \"r.h\"\n", "right/near.cpp:1: \"r.h\" is not a path from the source root\n"},
        TreeCase{"right/gone.cpp", "#include \"left/gone.h\"\n",
                 "right/gone.cpp:1: \"left/gone.h\" is not a path from the source root\n"}));

// Each library belongs to the folder whose CMakeLists.txt adds it, and its links are judged by the
// same table as the includes. Only two links break it: left to right, which are side by side, and
// right to tests. The tests library may link the game because its layer is allowed everything.
TEST(LayeringLinks, ALibraryLinkingUpOrSidewaysIsNamed) {
  testing_support::TempFolder tree;
  write_text(tree.file("base/CMakeLists.txt"), "add_library(base_lib STATIC a.cpp)\n");
  write_text(tree.file("left/CMakeLists.txt"),
           "add_library(left_lib STATIC l.cpp)\ntarget_link_libraries(left_lib PUBLIC base_lib generated_table\n"
           "  PkgConfig::SOMETHING)\n\ntarget_link_libraries(left_lib PRIVATE right_lib)\n");
  write_text(tree.file("right/CMakeLists.txt"), "add_library(right_lib STATIC r.cpp)\n"
                                              "target_link_libraries(right_lib PUBLIC tests_lib)\n");
  write_text(tree.file("top/CMakeLists.txt"),
           "add_executable(game main.cpp)\ntarget_link_libraries(game PRIVATE left_lib right_lib)\n");
  write_text(tree.file("tests/CMakeLists.txt"),
           "add_library(tests_lib STATIC t.cpp)\ntarget_link_libraries(tests_lib PUBLIC game)\n");
  EXPECT_EQ(all(layering::check_links(rules_from(small_table), tree.path())),
            "left/CMakeLists.txt:5: left_lib (left) may not link right_lib (right)\n"
            "right/CMakeLists.txt:2: right_lib (right) may not link tests_lib (tests)\n");
}

TEST(LayeringTable, MistakesInTheTableAreNamedWithTheirLine) {
  std::vector<layering::Finding> errors;
  layering::parse_rules("layer a:\nlayer b: a c\nlayr d: a\nlayer a:\nlayer e f: a\ntarget t: nowhere\n", "layers.txt",
                        errors);
  EXPECT_EQ(all(errors),
            "layers.txt:3: unknown kind of line \"layr\"\n"
            "layers.txt:4: layer a is defined twice\n"
            "layers.txt:5: expected \"layer NAME: ...\"\n"
            "layers.txt:2: layer c is not in the table\n"
            "layers.txt:0: target t: no layer nowhere\n");
}

}  // namespace
