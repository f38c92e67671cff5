#pragma once
// Keeps the finished picture: once the last region of the page is painted and every region shows
// its colour, the page alone (its regions and the outline over them, on white) is drawn at print
// size and written as a PNG into the kept-pictures folder, under a name of the page, the play mode
// and the time that no other picture has. A finished page painted over keeps another picture (taps
// while the colours still ease in make one). The picture is drawn in one frame; encoding and
// writing it run beside the frames. A folder that cannot take it is one log line; the game goes on.
#include <string>

#include "engine/core/background.h"
#include "engine/scene/behaviour.h"

class PictureKeeper : public engine::Behaviour {
 public:
  static constexpr int picture_width = 2048;  // pixels: a sharp print on A4 or letter paper

  // Called after a tap changed a region's colour and every region of the page has one.
  void picture_changed() { waiting_ = true; }
  // Every region of the page on `level` has a colour.
  static bool page_painted(const engine::Object& level);

  void update() override;
  const char* type_name() const override { return "PictureKeeper"; }

 private:
  struct Written {
    int page = 0;
    std::string path;
    std::string error;  // empty: written
  };
  void keep();
  static void report(const Written& written);

  bool waiting_ = false;  // a finished page waits for its regions to show their colours
  bool writing_now_ = false;  // the last picture is still being encoded and written
  engine::Background<Written> writing_;
};

namespace puzzle {

// "page01-numbers-2026-12-26-0130" for page 1 in the numbers mode at that local time.
std::string picture_name(int page, int mode, long long seconds_since_epoch);
// The first of "<folder>/<name>.png", "<folder>/<name>-2.png", ... that no file has.
std::string free_picture_path(const std::string& folder, const std::string& name);

}  // namespace puzzle
