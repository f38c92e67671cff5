#pragma once
// Requests that reach the program from the game: quitting the application, showing or hiding the
// system's mouse pointer.

namespace engine {

// The program finishes the current frame, tells every behaviour it quits, and exits.
void request_quit();
bool quit_requested();
void clear_quit_request();

// Whether the system's mouse pointer should be shown (the game hides it while it draws a pointer
// of its own). Window hosts read it every frame; it starts shown.
void set_system_pointer_wanted(bool visible);
bool system_pointer_wanted();

}  // namespace engine
