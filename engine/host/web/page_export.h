#pragma once
// Marks a function that the page's scripts call by its C name (Module.ccall, Module._name): the
// build keeps and exports it although no C++ code calls it. Code outside the browser host marks
// its page hooks with this, so that only the host includes the browser toolchain's headers.
//   DOTS_PAGE_EXPORT const char* dots_debug_scene();
#include <emscripten/em_macros.h>

#define DOTS_PAGE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
