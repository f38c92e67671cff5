#pragma once
// The page on screen: loads the bundle of the wanted page while no menu is open, checks that it is
// the one this edition shipped, clears the old page and builds the dots and the regions from the
// bundle's two text files. It also times the celebration of a finished page.
//
// A page that cannot be trusted (no such page, a bundle that cannot be read, a wrong digest, a
// damaged dot file) is shown empty, with one log line naming the page and the reason.
#include <string>

#include "shared_state/bundle_loader.h"

namespace engine { class Object; }

class PageLoader : public BundleLoader {
 public:
  static constexpr int first_page = 1, last_page = 25;
  static constexpr float effect_seconds = 3.5f;  // length of the celebration of a finished page
  static constexpr const char* dot_file = "line";        // the bundle's entries the page is built from
  static constexpr const char* outline_picture = "s3p1k";

  // The bundle file of page `p`: "page07.bndl", "page12.bndl".
  static std::string bundle_file(int p);

  bool destroyed_v = false;  // a (re)load is requested and not done yet; regions stay hidden meanwhile
  int page = -1;             // the page requested or shown
  float effect_timer = 0;    // seconds since the celebration started

  // Requests page `p` (-1: the profile's current page); it is built in a later frame.
  void load(int p);
  bool destroyed() const { return destroyed_v; }
  std::string name() override { return bundle_file(page); }
  void post_load() override;
  // Builds page `page` under `r` from the held bundle.
  void load_page(engine::Object& r, int page);
  // The three line pictures of the held bundle into the resource cache.
  void page_cache();

  // One dot of the dot file (with its answer dots in the arithmetic mode), unless the difficulty
  // thins it out, it was joined before, or the mode has no dots.
  void create_dot_f(engine::Object& r, int dotnum, int dotscount, float x, float y, float z);
  // One answer dot of the arithmetic mode.
  void create_math_dot_f(engine::Object& r, int dotnum, const std::string& text, bool correct, float x, float y,
                         float z);
  // The label at position `num` of the numbers (or of the interface language's letters), after
  // dividing `num` for the difficulty's thinning.
  static std::string dot_order_string(int num, bool is_number);
  // One region with the mesh `name` of the held bundle, hidden until painting is open.
  void create_page_element_f(engine::Object& r, const std::string& name, int num);

  void start() override;
  void update() override;
  void on_destroy() override;
  const char* type_name() const override { return "PageLoader"; }

 private:
  // Starts the load task for `page`, or shows the empty page when there is no such page.
  void request_page();
  // Removes the old page: no dots, no regions, the empty picture, fresh counters.
  void clear_page();
  void show_empty_page(const std::string& reason);
  // The screen is complete once what was just built has had its first frame: then the window may
  // show its first picture.
  void show_first_picture_next_frame();
  void log_page(const std::string& what) const;
  bool menu_on_screen() const;

  bool waiting_ = false;  // a request for `page` was made and has not been answered
  long first_picture_after_frame_ = -1;  // the frame the first screen's page was built in
};
