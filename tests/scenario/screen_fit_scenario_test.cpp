// Every screen shape shows the whole picture and both pot strips: phone upright and on its side,
// a 4:3 tablet, 16:9 and 21:9 desktops, a television, and a window that changes size.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::Json;
using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;

struct Screen { int w, h; };

// Screen position of a world point for the dumped camera (at (0, 0, -100.1), looking along +z).
bool on_screen(const Json& dump, const Json& object, Screen s, double margin_px) {
  double fov = 60;
  for (const auto& o : dump["objects"].a)
    if (o["name"].s == "camera") fov = o["camera"]["fov"].n;
  const auto& p = object["world"]["position"];
  const double dz = p[2].n + 100.1;
  const double half_h = dz * std::tan(fov * 3.14159265358979 / 360), half_w = half_h * s.w / s.h;
  const double x = (p[0].n / half_w + 1) * 0.5 * s.w, y = (p[1].n / half_h + 1) * 0.5 * s.h;
  return x >= margin_px && x <= s.w - margin_px && y >= margin_px && y <= s.h - margin_px;
}

// The picture's corners and every pot, after the dots of page 1 are done (the pots show).
void expect_all_in_view(const std::string& dump_file, Screen s) {
  const auto dump = parse_json(read_text(dump_file));
  int pots = 0, corners = 0;
  for (const auto& o : dump["objects"].a) {
    const bool pot = o["path"].s.rfind("app/colors-", 0) == 0 && o["path"].s.find('/', 11) != std::string::npos &&
                     o["behaviours"].a.size() > 0;
    if (pot) {
      ++pots;
      EXPECT_TRUE(on_screen(dump, o, s, 10)) << s.w << "x" << s.h << " pot " << o["path"].s;
    }
  }
  // The plane behind the dots spans the picture: its centre and extent come from its object.
  const auto& bg = testing_support::dumped_object(dump, "app/bg-level");
  for (double cx : {-22.5, 22.5})
    for (double cy : {-19.8, 19.8}) {
      Json corner = bg;
      corner.o["world"].o["position"].a[0].n = cx;
      corner.o["world"].o["position"].a[1].n = cy;
      corner.o["world"].o["position"].a[2].n = -51.587;
      ++corners;
      EXPECT_TRUE(on_screen(dump, corner, s, 0)) << s.w << "x" << s.h << " picture corner " << cx << "," << cy;
    }
  EXPECT_GT(pots, 0) << "the pots are out";
  EXPECT_EQ(corners, 4);
}

TEST(ScreenFit, ThePictureAndThePotsFitEveryScreenShape) {
  const Screen screens[] = {{720, 1280}, {1280, 720}, {1024, 768}, {1920, 1080}, {2560, 1080}, {3840, 2160}, {1080, 1920}};
  for (const auto& s : screens) {
    TempFolder dir;
    auto r = run_dots({"--headless", "--frames", "20", "--data-dir", dir.path(), "--size",
                       std::to_string(s.w) + "x" + std::to_string(s.h), "--pref", "mode=3", "--dump-scene",
                       dir.file("s.json")});
    ASSERT_EQ(r.status, 0) << r.output;
    expect_all_in_view(dir.file("s.json"), s);
  }
}

TEST(ScreenFit, AWindowTurnedUprightRefitsTheView) {
  TempFolder dir;
  testing_support::write_text(dir.file("turn.txt"), "frames 10\nresize 720 1280\nframes 5\n");
  auto r = run_dots({"--headless", "--data-dir", dir.path(), "--pref", "mode=3", "--script", dir.file("turn.txt"),
                     "--dump-scene", dir.file("s.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  expect_all_in_view(dir.file("s.json"), {720, 1280});
}

}  // namespace
