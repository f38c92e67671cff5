#pragma once
// The real game in the measuring process, on the built assets, with a data folder of its own:
// booted, stepped at 1/60 s, asked for pages.
#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  void frames(int n);
  engine::Scene& scene() { return *scene_; }
  // Asks for `page` and steps until it is built and its dots have had their first frame.
  void show_page(int page);
  // Where the next pages' bundles are read from: the installed ones (entries compressed), or the
  // same packed raw for the browser build (what every bundle was before entries were compressed).
  static void read_pages_from(bool raw_entries);
  // Decodes the page's three line pictures, as a window does when it first draws them (the
  // headless game never draws, so they would stay encoded).
  static void decode_line_pictures();

 private:
  testing_support::TempFolder data_dir_;
  std::unique_ptr<engine::Scene> scene_;
};

// Resident memory of this process in KiB (from /proc/self/status), 0 when unknown.
long resident_kib();
