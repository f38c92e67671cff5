/*
 * Fills one table of OpenAL function pointers per library name and hands it out. load_al() runs
 * load() on the first request for a name and keeps the outcome, good or bad. al() gives the table
 * that loaded first, so a load_al() must have succeeded before al() is called.
 */
#include "engine/host/openal/al_library.h"

#include <map>
#include <memory>
#include <type_traits>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {
namespace {

// After load() one of the two is set: a complete library, or the reason there is none.
struct Loaded {
  std::unique_ptr<AlLibrary> library;
  std::string error;
};

const AlLibrary* first_loaded = nullptr;

#if defined(__EMSCRIPTEN__)
Loaded load(const char*) {
  Loaded out;
  out.library = std::make_unique<AlLibrary>();
#define DOTS_AL_LINKED(name) out.library->name = &::name;
  DOTS_AL_FUNCTIONS(DOTS_AL_LINKED)
#undef DOTS_AL_LINKED
  return out;
}
#else
Loaded load(const char* name) {
  Loaded out;
  // Kept open for the run: the functions stay valid as long as the program does.
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load ") + name + ": " + (why ? why : "unknown reason");
    return out;
  }
  auto library = std::make_unique<AlLibrary>();
  auto take = [&](const char* function_name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, function_name));
    // Only the first missing function is named; one is enough to withhold the whole table.
    if (!function && out.error.empty()) out.error = std::string(name) + " has no " + function_name;
  };
#define DOTS_AL_TAKE(function) take(#function, library->function);
  DOTS_AL_FUNCTIONS(DOTS_AL_TAKE)
#undef DOTS_AL_TAKE
  if (out.error.empty()) out.library = std::move(library);
  return out;
}
#endif

}  // namespace

const AlLibrary* load_al(std::string& error, const char* name) {
  static std::map<std::string, Loaded> loaded;  // the sound device is opened once, off the frames' thread
  auto [at, fresh] = loaded.try_emplace(name);
  // A name that failed is not tried again: later calls get the stored error.
  if (fresh) at->second = load(name);
  if (!at->second.library) {
    error = at->second.error;
    return nullptr;
  }
  if (!first_loaded) first_loaded = at->second.library.get();
  return at->second.library.get();
}

const AlLibrary& al() { return *first_loaded; }

}  // namespace engine
