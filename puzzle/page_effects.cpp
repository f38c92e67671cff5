#include "puzzle/page_effects.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "toolkit/atlas_rect.h"
#include "toolkit/builders.h"

namespace puzzle {
namespace {

constexpr float burst_seconds = 0.6f;
constexpr int spark_count = 8;
constexpr float spark_size = 1.2f;
constexpr float spark_speed_low = 3, spark_speed_high = 6;  // units a second
constexpr float end_size = 0.5f;                             // share of the size left when faded
constexpr float face_camera = 180;                           // the page is turned; the burst turns back
constexpr int burst_queue = 3004;                            // above the dots and their labels

// "interface.pak/particles": 4 x 4 cells, one row per dot colour (top row colour 1); columns soft
// glow, star, sparkle, heart. Sparks use the last three.
constexpr const char* particle_sheet = "interface.pak/particles";
constexpr const char* splash_texture = "interface.pak/splash";
constexpr int sheet_cells = 4;
constexpr int first_spark_column = 1;
constexpr AtlasRect whole_texture{0, 0, 1, 1};

AtlasRect sheet_cell(int column, int row) {
  const float s = 1.0f / sheet_cells;
  return {column * s, 1 - (row + 1) * s, (column + 1) * s, 1 - row * s};
}

struct Spark {
  engine::Handle<engine::Object> object;
  engine::Vec3 velocity;
  engine::Color colour;
};

// Moves, shrinks and fades its sparks; removes its object when they are gone.
class SparkBurst : public engine::Behaviour {
 public:
  std::vector<Spark> sparks;
  float age = 0;

  void update() override {
    const float dt = engine::time().delta_time;
    age += dt;
    if (age >= burst_seconds) {
      object().scene().destroy(object());
      return;
    }
    const float t = age / burst_seconds;
    const float size = spark_size * (1 - (1 - end_size) * t);
    for (Spark& s : sparks) {
      engine::Object* o = s.object.get();
      if (!o) continue;
      o->set_local_position(o->local_position() + s.velocity * dt);
      o->set_local_scale({size, size, size});
      engine::Color c = s.colour;
      c.a *= 1 - t;
      l::chMeshColor(*o, c);
    }
  }
  const char* type_name() const override { return "SparkBurst"; }
};

class BurstBuilder {
 public:
  BurstBuilder(engine::Object& level, const char* name, const char* texture)
      : object_(l::addObj(level, name, 0, 0, 0, 0, face_camera, 0)), burst_(object_.add<SparkBurst>()) {
    material_ = std::make_shared<engine::Material>();
    material_->name = texture;
    material_->texture = engine::resources().texture(texture);
    material_->queue = burst_queue;
  }

  engine::Object& object() { return object_; }

  void add_spark(const AtlasRect& uv, engine::Color colour) {
    engine::Random& rnd = engine::random();
    const float angle = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
    const float speed = rnd.range(spark_speed_low, spark_speed_high);
    engine::Object& o = l::addObj(object_, "spark", 0, 0, 0, 0, 0, 0, spark_size, spark_size, spark_size);
    l::setMesh(o, l::CreatePlaneMesh());
    l::addShMat(o, material_);
    l::uv_qremap(o, uv);
    l::chMeshColor(o, colour);
    burst_.sparks.push_back({o.handle(), {std::cos(angle) * speed, std::sin(angle) * speed, 0}, colour});
  }

 private:
  engine::Object& object_;
  SparkBurst& burst_;
  engine::MaterialPtr material_;
};

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void dot_burst(engine::Object& level, engine::Vec3 local_position, int row) {
  BurstBuilder b(level, dot_effect_name, particle_sheet);
  b.object().set_local_position(local_position);
  const int sheet_row = row >= 0 && row < sheet_cells ? row : engine::random().range(0, sheet_cells);
  for (int i = 0; i < spark_count; ++i)
    b.add_spark(sheet_cell(engine::random().range(first_spark_column, sheet_cells), sheet_row), {1, 1, 1, 1});
}

void paint_splash(engine::Object& level, engine::Vec3 world_position, engine::Color from, engine::Color to) {
  BurstBuilder b(level, element_effect_name, splash_texture);
  b.object().set_world_position(world_position);
  for (int i = 0; i < spark_count; ++i) b.add_spark(whole_texture, mix(from, to, engine::random().value()));
}

}  // namespace puzzle
