/*
 * Adds the value and colour of an object's text to the scene dump; objects without a text add
 * nothing.
 */
#include "toolkit/text_dump.h"

#include "engine/json/json_writer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_dump.h"

namespace l {
namespace {

void describe_text(const engine::Object& o, engine::JsonWriter& j) {
  const auto* t = o.get<engine::Text>();
  if (!t) return;
  const engine::Color c = t->color();
  j.key("text").begin_object();
  j.key("value").value(t->value());
  j.key("color").begin_array().value(double(c.r)).value(double(c.g)).value(double(c.b)).value(double(c.a)).end_array();
  j.end_object();
}

}  // namespace

void dump_texts() {
  // The static's initializer runs once, so repeated calls do not register the describer again.
  static const bool registered = (engine::add_object_describer(describe_text), true);
  (void)registered;
}

}  // namespace l
