#include "lifecycle/boot.h"

#include "engine/core/device.h"
#include "engine/json/json_writer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_dump.h"
#include "play_ui/is_tv.h"
#include "puzzle/lib.h"
#include "lifecycle/app.h"
#include "shared_state/gl.h"
#include "lifecycle/music_output.h"
#include "storage/config.h"
#include "storage/game_hooks.h"
#include "storage/stored_values.h"

namespace lifecycle {

namespace {
// The camera sits 0.1 in front of the plane z = -100 and looks along +z.
constexpr engine::Vec3 camera_position{0, 0, -100.1f};

void connect_storage() {
  StorageHooks& h = storage_hooks();
  h.is_tv = l::isTV;
  h.use_tv_input = [] {
    glg::input = glg::Input::Controller;
    glg::device = glg::Device::Console;
  };
  h.time = [] { return glg::time; };
  h.music = [] { return current_music(); };
  h.last_dot = [] { return lib::last_dot(); };
}

// Texts show in the scene dump as {"text": {"value": ..., "color": [r, g, b, a]}}.
void describe_text(const engine::Object& o, engine::JsonWriter& j) {
  const auto* t = o.get<engine::Text>();
  if (!t) return;
  const engine::Color c = t->color();
  j.key("text").begin_object().key("value").value(t->value());
  j.key("color").begin_array().value(double(c.r)).value(double(c.g)).value(double(c.b)).value(double(c.a)).end_array();
  j.end_object();
}

void describe_texts_once() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::add_object_describer(describe_text);
}
}  // namespace

void boot(engine::Scene& scene, const BootOptions& options) {
  connect_storage();
  describe_texts_once();
  l::open_prefs(engine::device().data_dir);
  // Values given on the command line stand for what a previous run saved, and every save writes
  // the format version: without it the configuration would wipe them as an old store.
  if (!options.prefs.empty() && !l::prefs().has("version")) l::prefs().set_int("version", Config::const_version);
  for (const auto& [key, value] : options.prefs) {
    if (const int* i = std::get_if<int>(&value)) l::prefs().set_int(key, *i);
    else l::prefs().set_string(key, std::get<std::string>(value));
  }
  engine::resources().load_builtin(engine::device().assets_dir);

  engine::Object& cam = scene.create("camera");
  cam.set_local_position(camera_position);
  cam.add<engine::Camera>();
  scene.keep_alive(cam);
  engine::Object& root = scene.create("app");
  root.add<app>();
}

std::string dump_prefs_json() {
  engine::JsonWriter j;
  j.begin_object();
  for (const auto& e : l::prefs().entries()) {
    j.newline().key(e.key);
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) j.value(std::int64_t(*i));
    else j.value(std::get<std::string>(e.value));
  }
  j.newline().end_object();
  return j.str() + "\n";
}

}  // namespace lifecycle
