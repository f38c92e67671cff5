#pragma once
// Requests that reach the program from the game: quitting the application.

namespace engine {

// The program finishes the current frame, tells every behaviour it quits, and exits.
void request_quit();
bool quit_requested();
void clear_quit_request();

}  // namespace engine
