#pragma once
// How the process hands memory back to the system.

namespace program {

// Big buffers (decoded pictures and sounds) go straight back to the system when freed,
// so the game's resident memory follows what it really holds. Called first thing in main.
void return_big_buffers_when_freed();

}  // namespace program
