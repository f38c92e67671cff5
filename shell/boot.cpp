#include "shell/boot.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace shell {

namespace {
// The camera sits 0.1 in front of the plane z = -100 and looks along +z.
constexpr engine::Vec3 camera_position{0, 0, -100.1f};
}

bool boot(engine::Scene& scene, const BootOptions&) {
  engine::Object& cam = scene.create("camera");
  cam.set_local_position(camera_position);
  cam.add<engine::Camera>();
  scene.keep_alive(cam);
  engine::Object& app = scene.create("app");
  scene.keep_alive(app);
  return true;
}

std::string dump_prefs_json() { return "{}\n"; }

}  // namespace shell
