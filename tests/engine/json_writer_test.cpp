// Strings in the dumps: whatever bytes a stored string holds, the writer gives valid JSON (checked
// by a strict reader), keeps well-formed UTF-8 as it is and writes every other byte as an escape.
#include <gtest/gtest.h>

#include "engine/json/json_writer.h"
#include "tests/support/json.h"

namespace {

using engine::JsonWriter;

TEST(JsonWriter, EveryStringBecomesValidJson) {
  struct Case { std::string bytes, written, read_back; } cases[] = {
      {"Ann", "\"Ann\"", "Ann"},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\"", "say \"hi\"\\"},
      {"\n\x01\x1F\x7F", "\"\\n\\u0001\\u001f\x7F\"", "\n\x01\x1F\x7F"},
      {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82", "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82\"", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
      {"\xFF\xFE", "\"\\u00ff\\u00fe\"", "\xC3\xBF\xC3\xBE"},                 // bytes that start nothing
      {"a\xC3", "\"a\\u00c3\"", "a\xC3\x83"},                                  // a sequence cut at the end
      {"\xC3(", "\"\\u00c3(\"", "\xC3\x83("},                                  // a lead without its follower
      {"\x80", "\"\\u0080\"", "\xC2\x80"},                                     // a stray continuation
      {"\xC0\xAF", "\"\\u00c0\\u00af\"", "\xC3\x80\xC2\xAF"},                  // overlong '/'
      {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\"", "\xC3\xAD\xC2\xA0\xC2\x80"},  // a surrogate
      {"\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\"", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
      {std::string("a\0b", 3), "\"a\\u0000b\"", std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    JsonWriter j;
    j.begin_object().key(c.bytes).value(c.bytes).end_object();
    EXPECT_EQ(j.str(), "{" + c.written + ":" + c.written + "}") << c.written;
    const testing_support::Json read = testing_support::parse_json(j.str());
    ASSERT_TRUE(read.has(c.read_back)) << c.written;
    EXPECT_EQ(read[c.read_back].s, c.read_back) << c.written;
  }
}

TEST(JsonWriter, TheStrictReaderRefusesWhatIsNotJsonText) {
  for (const std::string bad : {"\"\xFF\"", "\"\xC3\"", "\"\xED\xA0\x80\"", "\"a\nb\"", "\"\xE2\x82\""})
    EXPECT_THROW(testing_support::parse_json(bad), std::runtime_error) << bad;
}

}  // namespace
