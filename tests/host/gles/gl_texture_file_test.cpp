// Texture files reaching GL: a stored mip chain streamed band by band, an older file given its
// chain, damaged files, and pixels that change shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/render/mip_levels.h"
#include "tests/host/gles/gl_fixture.h"
#include "tools/bundle/entry_compression.h"
#include "tools/bundle/texture_compression.h"

namespace {
using namespace engine;
using render_test::GlTest;
using render_test::material;
using render_test::near;
using render_test::plane;
using Bytes = std::vector<std::uint8_t>;

constexpr float cover_w = 120, cover_h = 70, cover_z = -50;
constexpr int cx = GlTest::width / 2, cy = GlTest::height / 2;
// At z = -50 this plane is about 6 x 1.5 pixels: a big texture on it samples a small level.
constexpr float tiny_w = 4, tiny_h = 1;

TextureData flat(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> rgba) {
  TextureData t{w, h, PixelFormat::rgba8, {}};
  for (std::size_t i = 0; i < std::size_t(w) * h; ++i) t.pixels.insert(t.pixels.end(), rgba.begin(), rgba.end());
  return t;
}

// A texture drawn from file bytes, as one from a bundle is: stored as they are, compressed as the
// packer compresses a bundle entry, or level by level as it compresses a texture file.
TexturePtr from_file(Bytes bytes, Codec codec = Codec::none) {
  std::size_t unpacked_size = bytes.size();
  if (codec == Codec::zstd) bytes = compress_entry(bytes).value();
  if (codec == Codec::zstd_frames) {
    auto packed = compress_texture(bytes).value();
    unpacked_size = packed.file.size();
    bytes = std::move(packed.frames);
  }
  auto file = FileBytes::own(std::move(bytes));
  auto t = std::make_shared<Texture>();
  t->name = "from-file";
  t->encoded = EncodedPixels{EncodedPixels::Kind::texture_file, {codec, file->bytes(), unpacked_size}, file};
  return t;
}

std::size_t log_lines_about(const std::string& words) {
  const auto& lines = log_lines();
  return std::size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(words) != std::string::npos; }));
}

// Also from a compressed entry, unpacked as the bands are read.
TEST_F(GlTest, StoredChainIsStreamedBandByBandAndItsOwnLevelsAreDrawn) {
  // Level 0 is blue in its lower half and red above, so a band written to the wrong rows shows;
  // 256 rows of 4 KB are several bands. The smaller levels are green, unlike any average of level 0.
  TextureData level0 = flat(1024, 256, {255, 0, 0, 255});
  std::fill_n(level0.pixels.begin(), level0.pixels.size() / 2, 0);
  for (std::size_t i = 2; i < level0.pixels.size() / 2; i += 4) level0.pixels[i] = level0.pixels[i + 1] = 255;
  std::vector<TextureData> chain{level0};
  for (std::uint32_t i = 1; i < full_chain_levels(1024, 256); ++i) chain.push_back(flat(level_side(1024, i), level_side(256, i), {0, 255, 0, 255}));
  for (const Codec codec : {Codec::none, Codec::zstd, Codec::zstd_frames}) {
    SCOPED_TRACE(codec == Codec::none ? "stored raw" : codec == Codec::zstd ? "stored compressed" : "stored level by level");
    auto texture = from_file(encode_texture(chain), codec);

    // About two pixels a texel, so level 0 is drawn; the middle of the picture (a band's edge) is
    // at the middle of the view.
    add(plane(1600, 400, cover_z), material({1, 1, 1, 1}, texture));
    add(plane(tiny_w, tiny_h, cover_z - 1), material({1, 1, 1, 1}, texture));
    draw();
    EXPECT_TRUE(near(pixel(cx, 5), {0, 0, 255, 255})) << "the lower half";
    EXPECT_TRUE(near(pixel(cx, GlTest::height - 5), {255, 0, 0, 255})) << "the upper half";
    EXPECT_TRUE(near(pixel(cx, cy), {0, 255, 0, 255})) << "a small level, as stored";
    EXPECT_TRUE(texture->data.pixels.empty()) << "nothing of the picture stays on the CPU";
    EXPECT_EQ(texture->data.width, 1024u);
    clear_placed();
  }
}

// A lost context loses every texture: those from files are read from their files again.
TEST_F(GlTest, PicturesFromFilesAreUploadedAgainByANewRenderer) {
  const struct {
    const char* what;
    TextureData picture;
  } cases[] = {
      {"a stored chain, streamed", flat(256, 256, {0, 0, 255, 255})},
      {"no chain, decoded whole", flat(300, 3, {0, 0, 255, 255})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool stored_chain = c.picture.width == c.picture.height;
    auto texture = from_file(stored_chain ? encode_texture(mip_chain(c.picture)) : encode_texture(c.picture));
    add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, texture));
    draw();
    EXPECT_TRUE(near(pixel(cx, cy), {0, 0, 255, 255}));
    make_renderer_again();
    draw();
    EXPECT_TRUE(near(pixel(cx, cy), {0, 0, 255, 255})) << "drawn white: the picture was not uploaded again";
    EXPECT_FALSE(texture->damaged);
    clear_placed();
  }
}

TEST_F(GlTest, FileWithoutItsChainGetsOneAveragedHere) {
  // Black and white columns: without a chain a tiny copy would show one or the other, not grey.
  TextureData stripes = flat(256, 256, {255, 255, 255, 255});
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 8) std::fill_n(stripes.pixels.begin() + std::ptrdiff_t(i), 3, 0);
  auto texture = from_file(encode_texture(stripes));
  add(plane(tiny_w, tiny_h, cover_z), material({1, 1, 1, 1}, texture));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {128, 128, 128, 255}, 8));
}

// Streamed files are unpacked once, as they are uploaded: damage in the last level is found after
// the first levels have gone to the GPU, and they go again.
TEST_F(GlTest, DamagedFileDrawsWhiteAndIsLoggedOnce) {
  Bytes cut_picture = encode_texture(flat(4, 4, {255, 0, 0, 255}));
  cut_picture.pop_back();
  Bytes cut_chain = encode_texture(mip_chain(flat(256, 256, {255, 0, 0, 255})));
  cut_chain.pop_back();
  const struct {
    const char* what;
    Bytes file;
    Codec codec;
  } cases[] = {
      {"a picture without its chain, cut short", cut_picture, Codec::none},
      {"a chain cut short in its last level", cut_chain, Codec::none},
      {"a compressed chain cut short in its last level", cut_chain, Codec::zstd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto texture = from_file(c.file, c.codec);
    add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, texture));
    set_log_quiet(true);
    const std::size_t before = log_lines_about("from-file");
    draw();
    draw();
    set_log_quiet(false);
    EXPECT_TRUE(near(pixel(cx, cy), {255, 255, 255, 255}));
    EXPECT_EQ(log_lines_about("from-file") - before, 1u);
    EXPECT_TRUE(texture->damaged);
    clear_placed();
  }
}

// A picture drawn larger than the screen brings finer levels; afterwards the screen's own frames
// need only the coarser ones they sampled before, and only those stay on the GPU.
TEST_F(GlTest, FinerLevelsBroughtForOnePictureLeaveTheGpuAfterIt) {
  std::vector<TextureData> chain{flat(1024, 256, {0, 0, 255, 255})};
  for (std::uint32_t i = 1; i < full_chain_levels(1024, 256); ++i) chain.push_back(flat(level_side(1024, i), level_side(256, i), {0, 255, 0, 255}));
  auto small_on_screen = from_file(encode_texture(chain));
  auto whole_on_screen = from_file(encode_texture(chain));
  add(plane(1600, 400, cover_z), material({1, 1, 1, 1}, whole_on_screen));
  add(plane(tiny_w, tiny_h, cover_z + 1), material({1, 1, 1, 1}, small_on_screen));
  draw();
  const std::uint32_t screen_level = small_on_screen->gpu_first_level;
  ASSERT_GT(screen_level, 0u);
  const std::uint32_t whole_handle = whole_on_screen->gpu_handle;
  const engine::gles::Renderer::ChainStarts before = renderer_->chain_starts();

  auto never_on_screen = from_file(encode_texture(chain));
  clear_placed();
  add(plane(1600, 400, cover_z), material({1, 1, 1, 1}, small_on_screen));
  add(plane(1600, 400, cover_z - 1), material({1, 1, 1, 1}, never_on_screen));
  draw();
  ASSERT_EQ(small_on_screen->gpu_first_level, 0u) << "the large picture samples the finest level";
  renderer_->let_finer_levels_go(before);
  EXPECT_EQ(small_on_screen->gpu_handle, 0u);
  EXPECT_EQ(never_on_screen->gpu_handle, 0u);
  EXPECT_EQ(whole_on_screen->gpu_handle, whole_handle) << "what the screen samples whole stays";

  clear_placed();
  add(plane(tiny_w, tiny_h, cover_z), material({1, 1, 1, 1}, small_on_screen));
  draw();
  EXPECT_EQ(small_on_screen->gpu_first_level, screen_level) << "loaded again from the level the screen samples";
  EXPECT_TRUE(near(pixel(cx, cy), {0, 255, 0, 255})) << "a small level, as stored";
  EXPECT_FALSE(small_on_screen->damaged);
  clear_placed();
}

// A picture that no frame has drawn for a moment leaves the GPU when its file can give it back,
// and is loaded again by the next frame that draws it; one made in memory has no other copy.
TEST_F(GlTest, PicturesNoFrameDrawsForAWhileLeaveTheGpu) {
  auto from_its_file = from_file(encode_texture(mip_chain(flat(256, 256, {0, 0, 255, 255}))));
  auto made_here = render_test::texture_rgba(1, 1, {255, 0, 0, 255});
  auto every_frame = from_file(encode_texture(mip_chain(flat(256, 256, {0, 255, 0, 255}))));
  add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, every_frame));
  add(plane(tiny_w, tiny_h, cover_z - 1), material({1, 1, 1, 1}, from_its_file));
  add(plane(tiny_w, tiny_h, cover_z - 2), material({1, 1, 1, 1}, made_here));
  draw();
  ASSERT_NE(from_its_file->gpu_handle, 0u);
  const std::uint32_t drawn_handle = every_frame->gpu_handle;

  clear_placed();
  add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, every_frame));
  // A few frames without it: a picture that comes back soon is not loaded again.
  for (int i = 0; i < 10; ++i) draw();
  EXPECT_NE(from_its_file->gpu_handle, 0u) << "gone after a few frames";
  // A second and more of frames.
  for (int i = 0; i < 200; ++i) draw();
  EXPECT_EQ(from_its_file->gpu_handle, 0u);
  EXPECT_NE(made_here->gpu_handle, 0u) << "its only copy is on the GPU";
  EXPECT_EQ(every_frame->gpu_handle, drawn_handle) << "what every frame draws stays";

  add(plane(cover_w, cover_h, cover_z - 1), material({1, 1, 1, 1}, from_its_file));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {0, 0, 255, 255})) << "loaded again from its file";
  EXPECT_FALSE(from_its_file->damaged);
  clear_placed();
}

TEST_F(GlTest, PixelsOfANewSizeGetNewStorage) {
  auto texture = render_test::texture_rgba(1, 1, {255, 0, 0, 255});
  texture->keep_pixels = true;
  add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, texture));
  draw();
  texture->data = flat(300, 2, {0, 0, 255, 255});
  ++texture->version;
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {0, 0, 255, 255}));
}

}  // namespace

// A plane showing the part [u0, u1] x [v0, v1] of its picture, `side` units square at cover_z, centred on x.
MeshPtr plane_showing(float u0, float v0, float u1, float v1, float side = 40, float x = 0) {
  auto m = plane(side, side, cover_z, x);
  m->uvs = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
  return m;
}

// Texels that all differ from their neighbours, so a part taken from the wrong place shows.
TextureData noise(std::uint32_t side) {
  TextureData t{side, side, PixelFormat::rgba8, {}};
  for (std::uint32_t i = 0; i < side * side; ++i)
    for (std::uint32_t c = 0; c < 4; ++c) t.pixels.push_back(std::uint8_t((i * 2654435761u >> (8 * c)) | (c == 3 ? 255 : 0)));
  return t;
}

// A sheet of which a frame shows a small part: the GPU holds that part, another part shown comes
// from the file in its turn, and the pictures drawn are those drawn from the whole sheet.
TEST_F(GlTest, PartOfABigPictureShownIsDrawnFromThatPartAlone) {
  auto texture = from_file(encode_texture(mip_chain(noise(1024))), Codec::zstd_frames);
  const std::pair<float, float> corners[] = {{0.1f, 0.1f}, {0.55f, 0.6f}};
  const auto show = [&](std::pair<float, float> corner, bool whole_too) {
    clear_placed();
    add(plane_showing(corner.first, corner.second, corner.first + 0.3f, corner.second + 0.3f), material({1, 1, 1, 1}, texture));
    // The whole sheet, tiny, beside the part: then all of it is wanted.
    if (whole_too) add(plane_showing(0, 0, 1, 1, 1, 30), material({1, 1, 1, 1}, texture));
    draw();
    std::vector<render_test::Rgba> part;
    for (int y = screen_y(-15, cover_z); y < screen_y(15, cover_z); y += 3)
      for (int x = screen_x(-15, cover_z); x < screen_x(15, cover_z); x += 3) part.push_back(pixel(x, y));
    return part;
  };
  std::vector<std::vector<render_test::Rgba>> from_parts;
  // Each part in turn (the second one not in what the first brought), then each beside the whole.
  for (const auto& corner : corners) from_parts.push_back(show(corner, false));
  for (std::size_t k = 0; k < 2; ++k) {
    const auto from_whole = show(corners[k], true);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < from_whole.size(); ++i) differing += !near(from_parts[k][i], from_whole[i], 0);
    EXPECT_EQ(differing, 0u) << "part " << k << ", of " << from_whole.size() << " pixels";
  }
  clear_placed();
}
