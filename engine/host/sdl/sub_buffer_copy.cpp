#include "engine/host/sdl/sub_buffer_copy.h"

#include <GLES3/gl3.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>

namespace engine::sdl {
namespace {

constexpr const char* copy_extension = "GLX_MESA_copy_sub_buffer";
// Renderers that draw with the processor: there a swap is a copy of the whole window anyway and
// waits for no vertical blank. A GPU's own driver keeps its swaps, which show a frame whole at the
// blank, and keeps the picture in a framebuffer of the game's instead.
constexpr const char* software_renderers[] = {"llvmpipe", "softpipe", "swrast"};

bool software_rendering() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  for (const char* name : software_renderers)
    if (std::strstr(renderer, name)) return true;
  return false;
}

using CurrentDrawable = unsigned long (*)();
using QueryExtensions = const char* (*)(void* display, int screen);

bool has_word(const char* list, const char* word) {
  const std::size_t n = std::strlen(word);
  for (const char* at = list; at && (at = std::strstr(at, word)); at += n)
    if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::probe(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!software_rendering()) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // SDL loads the GLX library itself when it makes a GLX context; not loaded, the context is EGL's.
  std::unique_ptr<SubBufferCopy> copy(new SubBufferCopy);
  for (const char* name : {"libGLX.so.0", "libGL.so.1"})
    if ((copy->library_ = dlopen(name, RTLD_NOW | RTLD_NOLOAD))) break;
  if (!copy->library_) return nullptr;
  auto current = reinterpret_cast<CurrentDrawable>(dlsym(copy->library_, "glXGetCurrentDrawable"));
  auto query = reinterpret_cast<QueryExtensions>(dlsym(copy->library_, "glXQueryExtensionsString"));
  // An extension's function comes from the driver, through SDL's look-up of the current context's
  // (GLX's, here; the start-up benchmark's probe also sees the frames shown this way through it).
  copy->copy_ = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  copy->display_ = info.info.x11.display;
  copy->window_ = info.info.x11.window;
  if (!current || !query || !copy->copy_ || current() != copy->window_) return nullptr;
  if (!has_word(query(copy->display_, DefaultScreen(info.info.x11.display)), copy_extension)) return nullptr;
  return copy;
#else
  (void)window;
  return nullptr;
#endif
}

SubBufferCopy::~SubBufferCopy() {
  if (library_) dlclose(library_);
}

void SubBufferCopy::show(std::span<const ScreenRect> rects) const {
  for (const ScreenRect& r : rects) copy_(display_, window_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

}  // namespace engine::sdl
