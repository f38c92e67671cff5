// dots-glyphs FONT.ttf LIST.txt ATLAS.tex TABLE.txt
// Bakes the glyphs of every character in LIST and writes the atlas and the glyph table that the game
// starts with. The same inputs give the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/glyphs/bake_font.h"
#include "tools/glyphs/char_list.h"

namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty vector, not
// nullopt.
std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A template because the atlas is a byte vector and the table a string; it needs only data() and
// size().
template <typename Bytes>
bool write_file(const std::string& path, const Bytes& bytes) {
  // The result is not looked at: if the folder is really missing, opening the temporary file fails
  // and the write below reports it.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // Written beside the target, so that the rename stays within one folder and the final name is
  // not touched while bytes are being written.
  const std::string temporary = path + ".part";
  {
    // The enclosing block destroys the stream before the rename, because its destructor flushes
    // what is still buffered and some systems refuse to rename an open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.good()) return false;
  }
  std::error_code e;
  std::filesystem::rename(temporary, path, e);
  return !e;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "dots-glyphs: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return fail("usage: dots-glyphs FONT.ttf LIST.txt ATLAS.tex TABLE.txt");
  const std::string font_path = argv[1], list_path = argv[2], atlas_path = argv[3], table_path = argv[4];

  auto ttf = read_file(font_path);
  if (!ttf) return fail("cannot read " + font_path);
  auto list = read_file(list_path);
  if (!list) return fail("cannot read " + list_path);
  std::string why;
  // The view only borrows the bytes of list, which therefore has to stay alive during the call;
  // the characters come back in a string of their own.
  auto chars = glyphs::parse_char_list(std::string_view(reinterpret_cast<const char*>(list->data()), list->size()), &why);
  if (!chars) return fail(list_path + ": " + why);
  // Takes over the font's bytes, so ttf must not be used after this.
  auto baked = glyphs::bake_font(std::move(*ttf), *chars, &why);
  if (!baked) return fail(font_path + ": " + why);
  // The table is attempted only once the atlas is in place; one message covers a failure of
  // either.
  if (!write_file(atlas_path, baked->atlas) || !write_file(table_path, baked->table))
    return fail("cannot write " + atlas_path + " or " + table_path);
  std::printf("dots-glyphs: %zu glyphs in %d atlas rows\n", chars->size(), baked->used_rows);
  return 0;
}
