#include "printing/cairo_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <utility>

namespace printing {
namespace {

// Why the last dlopen or dlsym failed, in the loader's words.
std::string loader_error() {
  const char* why = dlerror();
  return why ? why : "unknown reason";
}

// A library and the functions taken from it, or the reason they cannot be had.
struct Loaded {
  std::unique_ptr<Cairo> cairo;
  std::string error;
};

Loaded load(const char* cairo_name, const char* fontconfig_name) {
  Loaded out;
  // Kept open for the run: the functions stay valid as long as the program does.
  void* cairo_handle = dlopen(cairo_name, RTLD_NOW | RTLD_LOCAL);
  if (!cairo_handle) {
    out.error = std::string("cannot load ") + cairo_name + " to print with: " + loader_error();
    return out;
  }
  void* fontconfig_handle = dlopen(fontconfig_name, RTLD_NOW | RTLD_LOCAL);
  if (!fontconfig_handle) {
    out.error = std::string("cannot load ") + fontconfig_name + " to print with: " + loader_error();
    return out;
  }
  auto cairo = std::make_unique<Cairo>();
  auto take = [&](void* handle, const char* library, const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function && out.error.empty()) out.error = std::string(library) + " has no " + name + " to print with";
  };
#define DOTS_CAIRO_TAKE(name) take(cairo_handle, cairo_name, #name, cairo->name);
  DOTS_CAIRO_FUNCTIONS(DOTS_CAIRO_TAKE)
#undef DOTS_CAIRO_TAKE
  take(fontconfig_handle, fontconfig_name, "FcFini", cairo->FcFini);
  if (out.error.empty()) out.cairo = std::move(cairo);
  return out;
}

}  // namespace

const Cairo* load_cairo(std::string& error, const char* cairo_name, const char* fontconfig_name) {
  static std::map<std::pair<std::string, std::string>, Loaded> loaded;
  auto [at, fresh] = loaded.try_emplace({cairo_name, fontconfig_name});
  if (fresh) at->second = load(cairo_name, fontconfig_name);
  if (!at->second.cairo) error = at->second.error;
  return at->second.cairo.get();
}

}  // namespace printing
