#pragma once
// Input scripts: one command a line, applied before the next frame; `#` starts a comment.
//   frames N · mouse X Y · mouse_down · mouse_up · touch_down X Y · touch_move X Y · touch_up ·
//   key_down NAME · key_up NAME · pad_down BUTTON · pad_up BUTTON · pad_axis AXIS VALUE ·
//   point PATH [K] · focus lost|gained · pause · resume · resize W H · rebuild
// `rebuild` asks the game to rebuild its play screen on the next frame, as a change of profile or
// of the compact layout does.
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "program/input_driver.h"

namespace engine { class Scene; }

namespace program {

struct ScriptCommand {
  enum class Op { frames, event, point, rebuild };
  Op op = Op::event;
  long line = 0;
  long frames = 0;              // frames
  engine::HostEvent event;      // event (touch and mouse commands also set the live pointer)
  std::string path;             // point
  int index = 1;                // point: the K-th match, from 1
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::string error;  // "script line N: ..." when a line is malformed
};

Script parse_script(const std::string& text);
// Reads and parses the script file at `path`. A file that is missing, a folder or unreadable is an
// error like a malformed line: it names the file and why.
Script load_script(const std::string& path);

// Plays a script frame by frame.
class ScriptRunner : public InputDriver {
 public:
  explicit ScriptRunner(Script s) : script_(std::move(s)) {}
  // Events to apply before the coming frame; false once the script has run out.
  bool next_frame(engine::Scene& scene, int screen_w, int screen_h, std::vector<engine::HostEvent>& out) override;

 private:
  engine::HostEvent point_event(engine::Scene& scene, const ScriptCommand& c, int w, int h);
  Script script_;
  std::size_t pos_ = 0;
  long frames_left_ = 0;
  bool touch_held_ = false;
};

}  // namespace program
