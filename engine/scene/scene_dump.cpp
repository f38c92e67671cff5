/*
 * Turns a scene into one JSON text by walking its objects and appending to a single JsonWriter.
 * The helpers write straight into that shared writer, so the order of calls is the order of the
 * keys, and each begin must meet its end before the caller goes on. Describers registered
 * beforehand add their keys last, while the object's braces are still open.
 */
#include "engine/scene/scene_dump.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/app_control.h"
#include "engine/json/json_writer.h"
#include "engine/picking/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so a describer can be registered from another
// file's static initializer, whatever order those run in.
std::vector<ObjectDescriber>& describers() {
  static std::vector<ObjectDescriber> d;
  return d;
}

void vec3(JsonWriter& j, Vec3 v) { j.begin_array().value(double(v.x)).value(double(v.y)).value(double(v.z)).end_array(); }
void color(JsonWriter& j, Color c) {
  j.begin_array().value(double(c.r)).value(double(c.g)).value(double(c.b)).value(double(c.a)).end_array();
}
void transform(JsonWriter& j, const char* key, Vec3 p, Vec3 r, Vec3 s) {
  j.key(key).begin_object();
  j.key("position"); vec3(j, p);
  j.key("rotation"); vec3(j, r);
  j.key("scale"); vec3(j, s);
  j.end_object();
}

void renderer(JsonWriter& j, const MeshRenderer& r) {
  j.key("renderer").begin_object();
  j.key("enabled").value(r.enabled);
  if (r.material) {
    j.key("material").value(r.material->name);
    j.key("queue").value(r.material->queue);
    if (r.material->texture) j.key("texture").value(r.material->texture->name);
    j.key("color"); color(j, r.material->color);
  }
  if (r.mesh) {
    const Mesh& m = *r.mesh;
    // The first vertex's colour stands for the whole mesh; later ones are not looked at.
    if (!m.colors.empty()) { j.key("vertex_color"); color(j, m.colors[0]); }
    // Only a mesh with four UVs gets this key: numbers 0 and 3 in one flat array, so (0, 0) and
    // (0.5, 1) give [0, 0, 0.5, 1].
    if (m.uvs.size() == 4)
      j.key("uv").begin_array().value(double(m.uvs[0].x)).value(double(m.uvs[0].y))
          .value(double(m.uvs[3].x)).value(double(m.uvs[3].y)).end_array();
  }
  j.end_object();
}

}  // namespace

void add_object_describer(ObjectDescriber d) { describers().push_back(std::move(d)); }

std::string dump_scene_json(const Scene& scene, long frame) {
  JsonWriter j;
  j.begin_object().key("frame").value(std::int64_t(frame));
  j.key("first_picture_held").value(first_picture_held());
  j.key("objects").begin_array();
  // Inactive objects are written too; the active key tells them apart.
  for (Object* o : scene.objects()) {
    j.newline().begin_object();
    j.key("path").value(o->path());
    j.key("name").value(o->name());
    j.key("active").value(o->active());
    j.key("layer").value(o->layer);
    j.key("static").value(o->is_static);
    transform(j, "local", o->local_position(), o->local_rotation(), o->local_scale());
    transform(j, "world", o->world_position(), o->world_rotation(), o->world_scale());
    // Gathered first so that an object with no behaviours gets no key rather than an empty array.
    std::vector<std::string> names;
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<const Behaviour*>(c.get())) names.push_back(b->type_name());
    if (!names.empty()) {
      j.key("behaviours").begin_array();
      for (const auto& n : names) j.value(n);
      j.end_array();
    }
    if (auto* r = o->get<MeshRenderer>()) renderer(j, *r);
    if (auto* c = o->get<Collider>()) j.key("collider").begin_object().key("enabled").value(c->enabled).end_object();
    if (auto* p = o->get<ParticleEffect>())
      j.key("particles").begin_object().key("count").value(std::int64_t(p->particle_count())).end_object();
    if (auto* cam = o->get<Camera>()) j.key("camera").begin_object().key("fov").value(double(cam->fov_y_degrees)).end_object();
    if (auto* a = o->get<AudioSource>()) {
      j.key("audio").begin_object();
      if (a->clip()) j.key("clip").value(a->clip()->name);
      j.key("playing").value(a->is_playing()).key("loop").value(a->loop()).key("volume").value(double(a->volume()));
      j.end_object();
    }
    // They run in the order they were added, and each must close whatever it opens, or end_object
    // below would close the wrong level.
    for (const auto& d : describers()) d(*o, j);
    j.end_object();
  }
  j.newline().end_array().end_object();
  return j.str() + "\n";
}

}  // namespace engine
