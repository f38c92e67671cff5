#pragma once
// How the process hands memory back to the system.

namespace program {

// Big buffers (decoded pictures and sounds) go straight back to the system when freed,
// so the game's resident memory follows what it really holds. Called first thing in main.
void return_big_buffers_when_freed();

// Room freed inside the heap since the last call (what the GL driver's shader compiler or a page
// being built held for a moment) goes back to the system once there is a megabyte of it: without
// this, the holes it leaves stay resident under everything allocated after them. Cheap enough to
// call after every frame.
void return_freed_heap();

}  // namespace program
