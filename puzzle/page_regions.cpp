/*
 * Turns a bundle's region file into the list of regions that can be built. The text entry is
 * unpacked and parsed, then each record's mesh is looked up, decoded and checked; a failure drops
 * that record and leaves a sentence in the problems, while the others go on.
 */
#include "puzzle/page_regions.h"

#include "engine/resources/resources.h"
#include "puzzle/page_text.h"

namespace puzzle {
namespace {

constexpr const char* region_file = "model";

// "" when the mesh can be shown and hit; otherwise why not.
std::string mesh_problem(const engine::Bundle::Entry* entry, const engine::MeshPtr& mesh) {
  // The order matters: the mesh may be looked into only after it is known to exist.
  if (!entry) return "is missing";
  if (!mesh) return "cannot be read";
  if (mesh->positions.empty() || mesh->indices.empty()) return "is empty";
  // With 4 vertices the indices 0..3 pass and 4 is refused.
  for (std::uint32_t i : mesh->indices)
    if (i >= mesh->positions.size())
      return "has indices beyond its " + std::to_string(mesh->positions.size()) + " vertices";
  return "";
}

}  // namespace

std::optional<engine::EntryBytes> text_entry(const engine::Bundle::Entry* entry) {
  if (!entry || entry->kind != engine::EntryKind::text) return std::nullopt;
  return engine::unpack_entry(*entry);
}

CheckedRegions checked_regions(const engine::Bundle& bundle) {
  CheckedRegions out;
  const auto text = text_entry(bundle.find(region_file));
  if (!text) {
    out.problems.push_back("the bundle has no region file");
    return out;
  }
  RegionFile file = parse_region_file(text->text());
  out.problems = std::move(file.problems);
  for (RegionRecord& r : file.records) {
    const engine::Bundle::Entry* entry = bundle.find(r.mesh);
    // Decoded just for the check; the result carries the mesh's name.
    engine::MeshPtr mesh = engine::mesh_from_entry(entry);
    const std::string problem = mesh_problem(entry, mesh);
    if (!problem.empty()) {
      out.problems.push_back("region " + std::to_string(r.number) + " skipped: its mesh '" + r.mesh + "' " + problem);
      continue;
    }
    out.regions.push_back({r.number, std::move(r.mesh)});
  }
  return out;
}

}  // namespace puzzle
