#pragma once
// The test pages under tests/pages/fixtures/ and helpers to read what the pipeline makes of them.
#include <string>
#include <vector>

#include "engine/assets/mesh_file.h"
#include "engine/assets/texture_file.h"
#include "tools/pages/atlas_layout.h"
#include "tools/pages/page_bundle.h"
#include "tools/pages/page_source.h"

namespace pages_test {

std::string fixture_path(const std::string& name);  // "ring.svg"
std::string fixture_text(const std::string& name);
// The fixture read without errors (the test fails otherwise).
pages::PageSource fixture_page(const std::string& name);
// The bundle files of a fixture, made once per test program.
const std::vector<pages::PageFile>& fixture_files(const std::string& name);
const pages::PageFile* find_file(const std::vector<pages::PageFile>& files, const std::string& entry);

std::vector<std::string> lines_of(const std::string& text);  // split at LF
std::vector<std::string> fields_of(const std::string& line);  // split at tabs
std::string text_of(const pages::PageFile& file);
engine::MeshData mesh_of(const pages::PageFile& file);
engine::TextureData texture_of(const pages::PageFile& file);

// Coverage of the texel under a picture point (SVG units) drawn into an atlas rectangle.
int coverage_at(const engine::TextureData& t, const pages::AtlasRect& cell, pages::Point svg);

}  // namespace pages_test
