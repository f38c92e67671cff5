/*
 * Follows a page's digest from its calculation to the table compiled into the program. A small set
 * of named entries shows what the digest depends on, and a fixture bundle shows that it is stored
 * in the entry "crc". The generated table source is then checked as text, and the compiled table
 * is compared with the bundles built on disk. Those last two need each other: the first proves the
 * layout of the rows, the second that the digests in them are current.
 */
#include "tools/pages/page_digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "puzzle/crc.h"
#include "tests/pages/page_fixtures.h"
#include "tools/pages/digest_table.h"
#include "tools/pages/tool_files.h"

namespace {

using pages::Entries;

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

const Entries sample{{"line", bytes("2\n0\t1\t2\n1\t3\t4\n")}, {"model", bytes("1\n1\tregion1\n")}, {"s1p2k", bytes("pixels")}};

TEST(PageDigest, IsStableAndIgnoresItsOwnEntry) {
  const std::string d = pages::page_digest(sample);
  EXPECT_EQ(d.size(), pages::digest_length);
  EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
  // Pinned: bundles already shipped must keep their digests when the tools are rebuilt.
  EXPECT_EQ(d, "4115ac85a9220e461c7e8316f5de4601");
  // The digest is stored among the entries it describes. If "crc" were counted, storing the digest
  // would change it and no bundle could ever match its own.
  Entries with_digest = sample;
  with_digest["crc"] = bytes(d);
  EXPECT_EQ(pages::page_digest(with_digest), d);
}

TEST(PageDigest, AnyChangeOfTheContentsChangesIt) {
  struct Case {
    const char* what;
    void (*change)(Entries&);
  };
  // The moved byte is the subtle case: "line" loses its last line break and "model" gains one in
  // front, so the bytes strung together stay the same. The digest must therefore also take in
  // where each entry begins and ends. Likewise e["extra"] only creates an entry without bytes, and
  // its name alone has to count.
  const Case cases[] = {
      {"one byte", [](Entries& e) { e["s1p2k"][2] ^= 1; }},
      {"one byte more", [](Entries& e) { e["s1p2k"].push_back(0); }},
      {"an empty entry more", [](Entries& e) { e["extra"]; }},
      {"an entry renamed", [](Entries& e) { e["s2p2k"] = e["s1p2k"], e.erase("s1p2k"); }},
      {"a byte moved to the next entry", [](Entries& e) { e["line"].pop_back(), e["model"].insert(e["model"].begin(), '\n'); }},
      {"two entries swapped", [](Entries& e) { std::swap(e["line"], e["model"]); }},
  };
  const std::string original = pages::page_digest(sample);
  for (const auto& c : cases) {
    // Each change starts from a new copy, so the cases do not add up.
    Entries changed = sample;
    c.change(changed);
    EXPECT_NE(pages::page_digest(changed), original) << c.what;
  }
}

TEST(PageDigest, TheBundleCarriesTheDigestOfItsOtherFiles) {
  const auto& files = pages_test::fixture_files("ring.svg");
  Entries entries;
  // The "crc" entry goes in with the rest, which does no harm because the digest leaves it out.
  for (const auto& f : files) entries[f.entry] = f.content;
  EXPECT_EQ(pages_test::text_of(*pages_test::find_file(files, "crc")), pages::page_digest(entries));
}

TEST(DigestTable, FillsOnlyTheBuiltEditionsRow) {
  const std::string digest(32, 'a');
  const std::string source = pages::digest_table_source(11, {{1, digest}, {25, std::string(32, 'b')}});
  EXPECT_NE(source.find("#include \"puzzle/crc.h\""), std::string::npos);
  // Cuts out one row, from the comment with its edition number to the next closing brace.
  const auto row = [&](int edition) {
    const auto at = source.find("// edition " + std::to_string(edition));
    return source.substr(at, source.find("}", at) - at);
  };
  EXPECT_NE(row(11).find("{\"" + digest + "\", \"\""), std::string::npos);
  const std::string last = row(11);
  // The last 34 characters are the 32 of the digest and its two quotes.
  EXPECT_EQ(last.substr(last.size() - 34), "\"" + std::string(32, 'b') + "\"") << "page 25 in the last column";
  for (int other : {10, 12, 13}) EXPECT_EQ(row(other).find('a'), std::string::npos) << other;
  // Two quotes belong to the include line. The rest must be 4 * 25 * 2 = 200, so unfilled places
  // are written as empty strings and not left out.
  EXPECT_EQ(std::count(source.begin(), source.end(), '"') - 2, 4 * 25 * 2) << "4 rows of 25 strings";
}

TEST(DigestTable, TheCompiledTableMatchesTheBuiltBundles) {
  // Only row 1 is filled in this build, and the other editions' rows must be empty in every
  // column.
  for (int row : {0, 2, 3})
    for (int page = 0; page < crc::pages; ++page) EXPECT_STREQ(crc::p[row][page], "") << row << " " << page;
  const std::string source = DOTS_SOURCE_DIR;
  for (int page = 1; page <= crc::pages; ++page) {
    char name[8];
    std::snprintf(name, sizeof name, "page%02d", page);
    const bool shipped = std::filesystem::exists(source + "/assets/pages/" + name + ".svg");
    const auto built = pages::read_text_file(std::string(DOTS_GEN_DIR) + "/" + name + "/crc.txt");
    // Pages count from 1 and columns from 0. A page whose SVG is in the source tree must have the
    // digest its build wrote, and if that file cannot be read, "missing" matches no digest and the
    // test fails. A page without an SVG must have an empty string.
    EXPECT_EQ(crc::p[1][page - 1], shipped ? built.value_or("missing") : "") << name;
  }
}

}  // namespace
