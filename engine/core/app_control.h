#pragma once
// Requests that reach the program from the game: quitting the application, showing or hiding the
// system's mouse pointer, holding the first picture back until the first screen is complete.

namespace engine {

// The program finishes the current frame, tells every behaviour it quits, and exits.
void request_quit();
bool quit_requested();
void clear_quit_request();

// Whether the system's mouse pointer should be shown (the game hides it while it draws a pointer
// of its own). Window hosts read it every frame; it starts shown.
void set_system_pointer_wanted(bool visible);
bool system_pointer_wanted();

// The first screen takes a few frames to build (its bundles, then its objects, then their first
// frame). While the game holds the first picture back, window hosts run frames back to back and
// present none, so the player's first picture is the finished screen, drawn as soon as it can be.
// Once first_picture_longest_hold seconds of the frames' real time (engine::Time::real_time, so a
// stepped run repeats exactly) have passed since the hold began, the hold ends by itself and says
// so in the log: a screen that takes that long shows as far as it got.
constexpr float first_picture_longest_hold = 1.0f;
void hold_first_picture();
void release_first_picture();
bool first_picture_held();

}  // namespace engine
