// Scripts: every command parses; a malformed line is reported with its number.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "program/script.h"

namespace {

using program::parse_script;

TEST(Script, EveryCommandParses) {
  const auto s = parse_script(
      "# a comment\n"
      "frames 3\nmouse 10 20\nmouse_down\nmouse_up\ntouch_down 1 2\ntouch_move 3 4\ntouch_up\n"
      "key_down escape  # trailing comment\nkey_up escape\npad_down action1\npad_up command\n"
      "pad_axis left_x -0.5\npoint level/5\npoint color3 2\nfocus lost\nfocus gained\npause\nresume\n"
      "resize 800 600\n\n");
  ASSERT_EQ(s.error, "");
  EXPECT_EQ(s.commands.size(), 19u);
  EXPECT_EQ(s.commands[0].frames, 3);
  EXPECT_EQ(s.commands[13].index, 2);
}

TEST(Script, MalformedLinesNameTheLine) {
  struct Case { const char* text; const char* expect; } cases[] = {
      {"frames\n", "line 1"},
      {"frames 2\nfly 1 2\n", "line 2"},
      {"\n\nmouse 1\n", "line 3"},
      {"mouse a b\n", "line 1"},
      {"frames 1.5\n", "line 1"},
      {"pad_down jump\n", "line 1"},
      {"pad_axis left_x 2\n", "line 1"},
      {"focus maybe\n", "line 1"},
      {"point\n", "line 1"},
      {"point a 0\n", "line 1"},
      {"resize -1 10\n", "line 1"},
  };
  for (const auto& c : cases) {
    const auto s = parse_script(c.text);
    EXPECT_NE(s.error.find(c.expect), std::string::npos) << c.text << " -> " << s.error;
  }
}

TEST(Script, FramesCommandRunsThatManyFramesWithEventsBeforeTheFirst) {
  engine::Scene scene;
  program::ScriptRunner run(parse_script("mouse 5 5\nframes 3\nmouse_down\n"));
  std::vector<engine::HostEvent> ev;
  std::vector<std::size_t> per_frame;
  while (true) {
    ev.clear();
    if (!run.next_frame(scene, 100, 100, ev)) break;
    per_frame.push_back(ev.size());
  }
  EXPECT_EQ(per_frame, (std::vector<std::size_t>{1, 0, 0, 1})) << "three frames, then one for the last command";
}

}  // namespace
