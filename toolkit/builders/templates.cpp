/*
 * Turns the text of a template into an object. split_template separates the material and texture
 * names from the particle settings, and addPre parses those settings and builds the object from
 * all three.
 */
#include "toolkit/builders/templates.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particle_file.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "toolkit/builders/builders.h"

namespace l {
namespace {

struct EffectTemplate {
  std::string material, texture, particles;
};

// The first word of a line decides: "texture star" sets the texture to star, and a later line with
// the same key replaces it. Other lines, blank ones included, go on to the particle parser
// unchanged.
EffectTemplate split_template(std::string_view text) {
  EffectTemplate t;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key, value;
    words >> key >> value;
    if (key == "material") t.material = value;
    else if (key == "texture") t.texture = value;
    else t.particles += line + "\n";
  }
  return t;
}

}  // namespace

engine::Object* addPre(engine::Object& parent, std::string_view name) {
  const engine::Bundle::Entry* e = engine::resources().entry(name);
  const auto bytes = e && e->kind == engine::EntryKind::template_ ? engine::unpack_entry(*e) : std::nullopt;
  if (!bytes) {
    engine::log_line("no object template " + std::string(name));
    return nullptr;
  }
  const EffectTemplate t = split_template(bytes->text());
  engine::ParticleSource source = engine::parse_particles(t.particles);
  // Problems in the settings are only logged; the object is still made.
  for (const auto& p : source.problems) engine::log_line("template " + std::string(name) + ": " + p);

  // The object is named after the last part of the path: "effects/star" becomes "star".
  const auto slash = name.rfind('/');
  engine::Object& o = addObj(parent, std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
  if (!t.material.empty()) addMat(o, t.material);
  // Must follow addMat, which would replace the material that carries this texture.
  if (!t.texture.empty()) chTex(o, t.texture);
  o.add<engine::ParticleEffect>(source.settings);
  return &o;
}

}  // namespace l
