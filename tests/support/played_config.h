#pragma once
// A child who has played everything: every page in every play mode and difficulty, regions
// coloured and custom pot colours set. Shared by the store's kill test and its benchmarks.
#include <cstdint>

#include "storage/config.h"
#include "storage/config_user.h"

namespace testing_support {

inline void play_everything(Config& cfg, int regions_per_page, int custom_colours) {
  for (int mode = 1; mode <= Config::Page::kModes; ++mode) {
    cfg.mode(mode);
    for (int page = Config::User::kFirstPage; page <= Config::User::kLastPage; ++page) {
      cfg.set_page(page);
      for (int d = 0; d < Config::Page::kDifficulties; ++d) {
        while (cfg.difficulty() != d) cfg.change_difficulty();
        cfg.set_dot(20 + d);
      }
      for (int region = 1; region <= regions_per_page; ++region)
        cfg.set_color(region, Colour32{std::uint8_t(region * 8), std::uint8_t(mode * 40), std::uint8_t(page), 255}, 0);
      for (int pot = 0; pot < custom_colours; ++pot) cfg.set_custom_color(pot, Colour32{std::uint8_t(pot), 1, 2, 255});
    }
  }
}

}  // namespace testing_support
