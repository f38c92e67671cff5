#pragma once
// One SDL2 window with a GL ES 3.0 context: resizable, high-density aware, vsync, fullscreen
// toggle. With no display to show it on, SDL's offscreen driver gives a real GL context for
// screenshot runs.
#include <SDL.h>

#include <memory>
#include <functional>
#include <string>

namespace engine::sdl {

// True when a window could be shown to a person (an X11 or Wayland display is set).
bool display_available();

struct WindowOptions {
  std::string title = "Dots";
  int width = 1280;  // in window units; the drawable may be larger on high-density screens
  int height = 720;
  bool vsync = true;
  bool offscreen = false;  // use SDL's offscreen driver (no display needed)
  // Called once the video system is up, before the window opens: work started here on other
  // threads runs beside the window's opening without slowing the video system's own start, which
  // reads the keyboard's tables a character at a time, each read paying for a lock once a second
  // thread runs.
  std::function<void()> video_ready;
};

class Window {
 public:
  // Null, with the reason in `error`, when no window or no GL ES 3 context can be had.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size of the framebuffer in pixels.
  void drawable_size(int& width, int& height) const;
  // Size in window units (what SDL's mouse positions are in).
  void window_size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
  void swap();
  void toggle_fullscreen();
  Uint32 id() const { return SDL_GetWindowID(window_); }
  SDL_Window* handle() const { return window_; }
  const char* video_driver() const { return SDL_GetCurrentVideoDriver(); }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace engine::sdl
