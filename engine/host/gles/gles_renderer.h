#pragma once
// Draws a RenderFrame with GL ES 3.0 (nothing WebGL 2 lacks): a program for each way of shading
// (shading_programs.h), one streamed vertex and index buffer, alpha blending in drawing order, no depth buffer. Textures are uploaded on first
// use and again whenever their version moves; the GL copy is freed once the texture is gone.
// A texture file carrying its mip chain is decoded a band of rows at a time into GL's own storage,
// from the finest level that the frames drawn so far sample on: a finer one comes when a frame
// needs it (see finest_level.h). A texture that can be read from its file again and that no frame
// has used for a moment (a closed menu's atlas, the thumbnails of the pages) leaves the GPU; it is
// loaded again when a frame uses it. Of a big picture of which the frames show a small part (a
// frame of a sheet of line pictures), only that part is on the GPU (texture_window.h); another
// part shown brings it from the file instead. A picture that has stayed at one size for a while and grows
// by one level for a moment (a closing menu swelling as it fades) is drawn from the level it has;
// the finer one comes only if the frames go on wanting it.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/gles/shading_programs.h"
#include "engine/render/render_frame.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/texture_window.h"

namespace engine::gles {

class Renderer {
 public:
  // Needs a current GL ES 3 context; check ok() before drawing.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ok() const { return programs_.built(); }
  const std::string& error() const { return error_; }

  // Clears the framebuffer to the frame's clear colour and draws its batches.
  void draw(const RenderFrame& frame, int width, int height);
  // The same inside `rects` only, leaving the pixels outside as they are; an item whose bounds
  // (`item_bounds`, one per frame item) meet none of them is not drawn. Then over the pixels of
  // each of the `masked` items (indices of opaque items, in drawing order; see FrameDamage) that
  // item and everything drawn after it, through the stencil buffer (which must have a bit).
  void draw_regions(const RenderFrame& frame, int width, int height, std::span<const ScreenRect> rects,
                    std::span<const ScreenRect> item_bounds, std::span<const std::uint32_t> masked = {});
  // The framebuffer's pixels as RGBA rows, bottom row first; call before the buffers are swapped.
  std::vector<std::uint8_t> read_pixels(int width, int height) const;

  // Where the chain of each texture on the GPU starts now: what a picture drawn larger than the
  // screen (a finished page at print size) is measured against afterwards.
  using ChainStarts = std::vector<std::pair<const Texture*, std::uint32_t>>;
  ChainStarts chain_starts() const;
  // Every texture read from its file whose chain on the GPU now starts at a finer level than in
  // `before` (or that was not on the GPU then) lets it go: the next frame that draws it loads it
  // from its file again, from the finest level that frame samples.
  void let_finer_levels_go(const ChainStarts& before);

 private:
  // The shape of a texture's immutable GL storage.
  struct Storage {
    std::uint32_t width = 0, height = 0;
    PixelFormat format = PixelFormat::rgba8;
    std::uint32_t levels = 1;
    bool operator==(const Storage&) const = default;
  };
  struct Resident {
    std::weak_ptr<Texture> texture;
    GLuint name;
    Storage storage;
    TextureWindow window;  // the part of its chain that the storage holds
    std::uint64_t last_used = 0;  // the last frame that used it (frames_)
    // The finest level of its chain that the frames want (from `wanted_since` on), and the last
    // such level that they wanted for a while; no_level before any.
    std::uint32_t wanted = no_level, settled = no_level;
    std::uint64_t wanted_since = 0;
  };
  static constexpr std::uint32_t no_level = ~0u;
  // Sets the viewport, the clear colour and the drawing state, measures how finely the frame samples
  // each texture, and streams the frame's vertices; false when there is nothing to draw.
  bool prepare(const RenderFrame& frame, int width, int height);
  void draw_indices(const RenderFrame& frame, const DrawBatch& batch, std::uint32_t first_index, std::uint32_t count);
  // The masked part of draw_regions.
  void draw_masked(const RenderFrame& frame, std::span<const std::uint32_t> masked,
                   std::span<const ScreenRect> item_bounds);
  // `sampled`: how the frame samples the texture (finest_level.h), null when it was not measured.
  // False when there is no texture to bind (none, or a broken one): the batch is drawn as if it
  // were white. Leaves bound_uv_window_ set for the texture bound.
  bool bind_texture(const TexturePtr& texture, SampleMode mode, const UvFootprint* sampled);
  void upload(const TexturePtr& texture, SampleMode mode, const UvFootprint* sampled);
  // The part `window` of a texture file, level by level and band by band, straight into GL storage.
  void upload_file(const TexturePtr& texture, TextureReader& reader, bool mipmaps, const TextureWindow& window);
  void drop_storage(Texture& texture);  // its GL texture deleted; drawn white
  // The texture's decoded pixels, with the chain averaged here for a colour texture.
  void upload_pixels(const TexturePtr& texture, bool colour);
  // Binds storage of the wanted shape for the texture, reusing what it holds when that has this
  // shape; false when the GPU cannot hold it.
  bool make_storage(const TexturePtr& texture, const Storage& wanted);
  // For every texture that the frame samples through a chain read from its file, how finely.
  void measure_sampling(const RenderFrame& frame, int width, int height);
  const UvFootprint* sampling_of(const Texture* texture) const;
  // The part of its chain that a frame sampling `texture` this way wants on the GPU.
  // `width` x `height` and `levels`: the picture's chain.
  static TextureWindow window_wanted(const Texture& texture, SampleMode mode, const UvFootprint* sampled,
                                     std::uint32_t width, std::uint32_t height, std::uint32_t levels);
  Resident* resident_of(const Texture& texture);
  // Whether the frames want `level` of the texture, one finer than the level they settled on and
  // have on the GPU, only since a moment.
  bool wanted_for_a_moment(const Texture& texture, std::uint32_t level) const;
  // Rows of `pixels` (`row_length` texels each, `skip` texels into each) to rows y.. of a level.
  static void sub_image(GLint level, std::uint32_t y, std::uint32_t width, std::uint32_t rows, PixelFormat format,
                        const std::uint8_t* pixels, std::uint32_t row_length = 0, std::uint32_t skip = 0);
  void release_gone_textures();
  // Notes which textures the frame uses and lets go of those that no frame has used for a while.
  void release_unused_textures(const RenderFrame& frame);
  // The texture leaves the GPU; the next frame that draws it loads it again from its file.
  void forget(Texture& texture);

  std::string error_;
  ShadingPrograms programs_;
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint index_buffer_ = 0;
  // Bytes of storage the buffers have: a frame that fits is written into it.
  std::size_t vertex_buffer_bytes_ = 0, index_buffer_bytes_ = 0;
  GLint max_texture_side_ = 0;
  std::vector<Resident> resident_;
  std::uint64_t frames_ = 0;  // frames prepared (screen frames and a picture's bands alike)
  int frame_width_ = 0, frame_height_ = 0;  // the last frame's
  std::vector<std::pair<const Texture*, UvFootprint>> sampling_;  // this frame's, from measure_sampling
  ShadingPrograms::UvWindow bound_uv_window_ = ShadingPrograms::whole_picture;
  // Scratch rows for streaming a texture file (band_bytes), not zeroed: each band is read whole first.
  std::unique_ptr<std::uint8_t[]> band_;
};

}  // namespace engine::gles
