#pragma once
// The messages the on-screen cursor sends by name to the object it points at while the player uses a
// controller: the game's counterparts of the engine's pointer messages (engine::msg_pointer_over,
// engine::msg_pointer_down, engine::msg_pointer_up), which mouse and touch bring.
inline constexpr const char* msg_cursor_over = "OnOver";
inline constexpr const char* msg_cursor_down = "OnDown";
inline constexpr const char* msg_cursor_up = "OnUp";
