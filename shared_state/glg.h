#pragma once
// State that the behaviours of every edition share for the life of the process (never saved).
#include <string>
#include <vector>

#include "engine/math/vec.h"

#include "engine/audio/audio_clip.h"

struct glg {
  enum class Input { Mouse = 0, Controller = 1, Touch = 2 };
  enum class Device { Console = 0, PC = 1, AppleTV = 2, iPad = 3, iPhone = 4, Mac = 5, AndroidTablet = 6,
                      AndroidPhone = 7, AndroidTV = 8, None = 9 };

  static Input input;
  static Device device;
  static float time;
  static bool delete_menu;
  static std::string url;
  static bool url_rate;
  static int kids_protect_attempt;
  static int admenu;
  static bool lock_back;
  static bool screenshot;
  static float posx, posy;
  static std::vector<int> AD_INT;
  static std::vector<int> KIDS_PROTECT;
  static std::vector<int> DOTS_SOUND;

  // The look of the menu dialogs.
  struct def {
    static const std::string p;
    static const engine::Color fg, bg, redfg, redbg, b1fg, b1bg, b2fg, b2bg;
    struct backgr { static constexpr float ratio = 0.87922287f, xs = 10.346f, ys = 9.096439f; };
    struct dialog_long { static constexpr float xs = 18.221323f, ys = 9.291337f; };
    struct b1 { static constexpr float ratio = 0.42049316f; };
    struct b2 { static constexpr float ratio = 0.24834953f; };
  };

  // The pointer's screen x (or y) in pixels from the bottom left: the controller cursor under
  // controller input, else the mouse or first finger. A `pos` other than -1 is first stored as
  // the controller cursor's coordinate.
  static float cursor_x(float pos);
  static float cursor_y(float pos);

  // Shuffle bags: each value once per cycle, in random order.
  static int GET_KIDS_PROTECT(int min);
  static int GET_PROJECT_AD(int min);
  // Index 0..3 of the next dot sound (one of each in every four).
  static int get_sound_index();
  // The next dot sound of the resource cache.
  static engine::AudioClipPtr get_sound();

  // Every field back to its value at process start (tests).
  static void reset();
};
