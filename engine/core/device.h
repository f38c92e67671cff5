#pragma once
// What the host tells the game about the device it runs on. Filled by the host before the game
// starts and kept current (window size) every frame.
#include <string>

namespace engine {

struct Device {
  int width = 1280;            // screen size in pixels; never 0 (a minimised window keeps the last size)
  int height = 720;
  float dpi = 96;              // reported pixel density
  std::string language = "en"; // system language code, lower case ("en", "de", "ru", ...)
  bool tv = false;             // the device is a television (`--tv`)
  std::string data_dir;        // where the preferences store and INI files live
  std::string assets_dir;      // where built-in resources and bundles are read from
  std::string pictures_dir;    // where finished pictures are kept; empty: they are not
};

// The one device description of the running program.
Device& device();

}  // namespace engine
