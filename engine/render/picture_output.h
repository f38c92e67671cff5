#pragma once
// Pictures of part of the scene, drawn away from the screen at a size of their own: a finished page
// to keep, without the buttons and the pointer around it. The game says what to draw; the graphics
// back end of the running host draws it and hands back a PNG. A host that draws nothing (headless)
// offers no picture output.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_frame.h"

namespace engine {

class Object;
class Scene;

struct PictureRequest {
  std::vector<const Object*> objects;  // drawn with their descendants, in the scene's drawing order
  Vec2 centre;                         // of the world area seen by the camera, straight along its view
  Vec2 size;
  int width = 0;                       // pixels; the height follows the area's shape
  Color ground{1, 1, 1, 1};            // behind everything

  int height() const;
};

// The frame of the request as the main camera would see it with an orthographic view of the area.
// Without a camera the frame is only the ground.
void build_picture_frame(const Scene& scene, const PictureRequest& request, DrawList& list, RenderFrame& frame);

// Makes the bytes of a PNG file from a picture already drawn; empty when it cannot. It holds its
// pixels itself, so it may run beside the frames (engine::Background): encoding a picture of
// millions of pixels takes longer than a frame.
using PngWork = std::function<std::vector<std::uint8_t>()>;

class PictureOutput {
 public:
  virtual ~PictureOutput() = default;
  // Draws the picture now and gives the work that encodes it; an empty function, with the reason in
  // `error`, when it cannot be drawn.
  virtual PngWork draw_png(const Scene& scene, const PictureRequest& request, std::string& error) = 0;
};

// The running host's picture output, or null. The host sets it while it can draw.
PictureOutput* picture_output();
void set_picture_output(PictureOutput* output);

}  // namespace engine
