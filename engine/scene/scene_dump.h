#pragma once
// The scene as JSON: {"frame": N, "objects": [...]} with every live object in creation order.
#include <functional>
#include <string>

namespace engine {

class Scene;
class Object;
class JsonWriter;

std::string dump_scene_json(const Scene& scene, long frame);

// Parts of an object that other modules know how to describe (the text of a text mesh, ...).
// Each describer writes zero or more keys into the object's JSON.
using ObjectDescriber = std::function<void(const Object&, JsonWriter&)>;
void add_object_describer(ObjectDescriber d);

}  // namespace engine
