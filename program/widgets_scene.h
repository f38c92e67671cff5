#pragma once
// A developer scene for looking at the menu widgets and testing them with the real program
// (`dots --scene widgets`): the game as usual, with a test panel over it that opens as soon as the
// game's "menu" exists. Escape (the Back key) closes it, as does a press on the backdrop or on its
// "close" buttons; "again" closes it and opens a new one, which waits until the old one has gone.
// The log says "widgets panel built at frame N" each time a panel builds itself.
namespace engine { class Scene; }

namespace program {

// Puts the driver of the test panel into a scene that already holds the game.
void add_widgets_panel(engine::Scene& scene);

}  // namespace program
