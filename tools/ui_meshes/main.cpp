// dots-ui-meshes OUT_DIR: writes the brush and paint-pot meshes of the play screen below OUT_DIR
// (OUT_DIR/interface.pak/<name>.mesh). The same program always writes the same bytes.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/ui_meshes/brush_meshes.h"
#include "tools/ui_meshes/pot_meshes.h"

namespace {

struct Output {
  const char* path;
  engine::MeshData (*make)();
};
constexpr Output outputs[] = {
    {"interface.pak/kursor1.mesh", ui_meshes::brush_ferrule},
    {"interface.pak/kursor2.mesh", ui_meshes::brush_handle},
    {"interface.pak/kist_vors_color.mesh", ui_meshes::brush_bristles},
    {"interface.pak/banka-white.mesh", ui_meshes::pot_jar},
    {"interface.pak/banka-color.mesh", ui_meshes::pot_paint},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dots-ui-meshes OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (const Output& o : outputs) {
    const std::filesystem::path file = out / o.path;
    std::error_code ec;
    // An error here is left in ec and not acted on; if the directory is missing, the open below
    // fails and the check after the write reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::vector<std::uint8_t> bytes = engine::encode_mesh(o.make());
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Written bytes may still sit in the stream's buffer, so the flush comes before the test. A
    // failed open or write also leaves the stream in a failed state, so this one test covers all
    // three. The run stops at the first failure, and files already written stay.
    if (!f.flush()) {
      std::cerr << "dots-ui-meshes: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
