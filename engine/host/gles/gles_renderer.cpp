#include "engine/host/gles/gles_renderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/finest_level.h"
#include "engine/render/mip_levels.h"

namespace engine::gles {
namespace {

// Pixels decoded from a texture file per glTexSubImage2D: a band of whole rows, a few hundred KB,
// so a picture streams to the GPU without ever being held whole in memory.
constexpr std::size_t band_bytes = 256 * 1024;

// Frames in which no frame has used a texture before it leaves the GPU: half a second on the
// screen, so a picture that blinks or is hidden for a moment is not loaded again, while a closed
// menu's pictures are gone before the page it opened has loaded its own.
constexpr std::uint64_t frames_unused_before_release = 30;
// Frames in which the frames must want a level of a texture before it counts as the level they
// settled on: half a second on the screen, longer than a menu takes to open or close.
constexpr std::uint64_t frames_to_settle = 30;

// A texture file whose chain the renderer can start at any level: everything sampled through a
// chain (not distance fields) and not decoded whole for reading back.
bool chain_from_file(const Texture& texture, SampleMode mode) {
  return mode != SampleMode::distance_field && !texture.keep_pixels && texture.encoded &&
         texture.encoded->kind == EncodedPixels::Kind::texture_file;
}

// Only coverage pictures (line drawings, thin strokes on bare paper) are looked at for the cells
// that hold anything: a colour picture mostly fills its quads, and looking at every texel of the
// atlases shown at start-up would cost more than drawing them whole ever does.
std::optional<OccupancyScan> occupancy_scan(std::uint32_t width, std::uint32_t height, PixelFormat format,
                                            bool mipmaps, std::uint32_t first_level) {
  if (!mipmaps || format != PixelFormat::a8) return std::nullopt;
  return OccupancyScan(width, height, format, first_level);
}

void set_sampling(bool mipmaps) {
  // The nearest level of the chain, filtered within it: the software renderer compiles far less code
  // for it than for a blend of two levels (a third of the first page's start-up work), and the game's
  // pictures are drawn near one of their levels' sizes, where the two look the same.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Writes `bytes` into the bound buffer's storage, which is kept while a frame fits in it: a new
// store for each frame costs the software renderer a fresh allocation and its pages every time.
// A frame that does not fit gets the storage it needs or twice the old, whichever is more, so a
// scene that grows soon stops asking.
void fill_buffer(GLenum target, const void* data, std::size_t bytes, std::size_t& storage_bytes) {
  if (bytes > storage_bytes) {
    storage_bytes = std::max(bytes, 2 * storage_bytes);
    glBufferData(target, GLsizeiptr(storage_bytes), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace

Renderer::Renderer() {
  if (!programs_.build(error_)) {
    log_line("renderer: the shaders did not build: " + error_);
    return;
  }
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_side_);

  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  constexpr auto stride = GLsizei(sizeof(RenderVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  for (const Resident& r : resident_) {
    if (auto texture = r.texture.lock()) {
      texture->gpu_handle = 0;
      texture->gpu_version = 0;
      texture->gpu_first_level = 0;
    }
    glDeleteTextures(1, &r.name);
  }
  if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
  if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
  if (vertex_array_) glDeleteVertexArrays(1, &vertex_array_);
}

bool Renderer::prepare(const RenderFrame& frame, int width, int height) {
  release_gone_textures();
  release_unused_textures(frame);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClearColor(frame.clear_color.r, frame.clear_color.g, frame.clear_color.b, frame.clear_color.a);
  if (!ok() || frame.batches.empty()) return false;

  glEnable(GL_BLEND);
  // Straight alpha; the framebuffer's own alpha stays opaque for screenshots.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  programs_.forget_current();
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  fill_buffer(GL_ARRAY_BUFFER, frame.vertices.data(), frame.vertices.size() * sizeof(RenderVertex),
              vertex_buffer_bytes_);
  fill_buffer(GL_ELEMENT_ARRAY_BUFFER, frame.indices.data(), frame.indices.size() * sizeof(std::uint32_t),
              index_buffer_bytes_);
  glActiveTexture(GL_TEXTURE0);
  measure_sampling(frame, width, height);
  return true;
}

void Renderer::draw_indices(const RenderFrame& frame, const DrawBatch& batch, std::uint32_t first_index,
                            std::uint32_t count) {
  if (count == 0) return;
  const bool textured = bind_texture(batch.texture, batch.mode, sampling_of(batch.texture.get()));
  // Only a change of shading between batches changes the program.
  programs_.use(shading_for(batch.mode, textured), frame.view_projection,
                textured ? bound_uv_window_ : ShadingPrograms::whole_picture);
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::uintptr_t(first_index) * sizeof(std::uint32_t)));
}

void Renderer::draw(const RenderFrame& frame, int width, int height) {
  const bool drawing = prepare(frame, width, height);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!drawing) return;
  for (const DrawBatch& batch : frame.batches) draw_indices(frame, batch, batch.first_index, batch.index_count);
  glBindVertexArray(0);
}

void Renderer::draw_regions(const RenderFrame& frame, int width, int height, std::span<const ScreenRect> rects,
                            std::span<const ScreenRect> item_bounds, std::span<const std::uint32_t> masked) {
  const bool drawing = prepare(frame, width, height);
  // Without the bounds of every item (a frame not from a draw list) every batch is drawn whole.
  const bool skipping = !frame.items.empty() && item_bounds.size() == frame.items.size();
  glEnable(GL_SCISSOR_TEST);
  for (const ScreenRect& rect : rects) {
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!drawing) continue;
    // Each batch's items follow each other: its indices from the first item meeting the rectangle
    // to the last one are drawn (the scissor drops the triangles of those in between at once).
    std::size_t i = 0;
    for (std::uint32_t b = 0; b < frame.batches.size(); ++b) {
      const DrawBatch& batch = frame.batches[b];
      std::uint32_t first = skipping ? ~0u : batch.first_index, end = skipping ? 0 : batch.first_index + batch.index_count;
      for (; skipping && i < frame.items.size() && frame.items[i].batch == b; ++i) {
        if (!item_bounds[i].meets(rect)) continue;
        first = std::min(first, frame.items[i].first_index);
        end = std::max(end, frame.items[i].first_index + frame.items[i].index_count);
      }
      if (first < end) draw_indices(frame, batch, first, end - first);
    }
  }
  if (drawing && skipping && !masked.empty()) draw_masked(frame, masked, item_bounds);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void Renderer::draw_masked(const RenderFrame& frame, std::span<const std::uint32_t> masked,
                           std::span<const ScreenRect> item_bounds) {
  ScreenRect around;
  for (std::uint32_t i : masked) around = around.joined(item_bounds[i]);
  glScissor(around.x0, around.y0, around.x1 - around.x0, around.y1 - around.y0);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // A masked item marks its pixels as it draws them; what is drawn after it is drawn only there.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  constexpr GLint marked = 1;
  // Runs of items of one batch drawn the same way, one call each; an item outside every masked
  // item's bounds is not drawn (inside a run, the scissor drops its triangles at once).
  std::uint32_t run_batch = 0, first = ~0u, end = 0;
  bool run_marks = false;
  auto draw_run = [&] {
    if (first >= end) return;
    glStencilFunc(run_marks ? GL_ALWAYS : GL_EQUAL, marked, 0xff);
    draw_indices(frame, frame.batches[run_batch], first, end - first);
    first = ~0u, end = 0;
  };
  std::size_t next_masked = 0;
  for (std::uint32_t i = masked.front(); i < frame.items.size(); ++i) {
    const bool marks = next_masked < masked.size() && masked[next_masked] == i;
    if (marks) ++next_masked;
    if (!marks && !item_bounds[i].meets(around)) continue;
    const DrawnItem& item = frame.items[i];
    if (item.batch != run_batch || marks != run_marks) draw_run();
    run_batch = item.batch, run_marks = marks;
    first = std::min(first, item.first_index);
    end = std::max(end, item.first_index + item.index_count);
  }
  draw_run();
  glDisable(GL_STENCIL_TEST);
}

std::vector<std::uint8_t> Renderer::read_pixels(int width, int height) const {
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void Renderer::measure_sampling(const RenderFrame& frame, int width, int height) {
  sampling_.clear();
  // Another size of frame (a bigger window, a picture drawn at print size) wants its levels at once.
  if (width != frame_width_ || height != frame_height_) {
    for (Resident& r : resident_) r.wanted = r.settled = no_level;
    frame_width_ = width;
    frame_height_ = height;
  }
  for (const DrawBatch& batch : frame.batches) {
    const Texture* texture = batch.texture.get();
    if (!texture || batch.index_count == 0 || !chain_from_file(*texture, batch.mode)) continue;
    // A chain already whole on the GPU has no finer level or other part to bring.
    const Resident* held = texture->gpu_version == texture->version ? resident_of(*texture) : nullptr;
    if (texture->gpu_version == texture->version && texture->gpu_first_level == 0 && (!held || held->window.whole))
      continue;
    const UvFootprint footprint = uv_footprint(frame, batch, width, height);
    auto seen = std::find_if(sampling_.begin(), sampling_.end(), [&](const auto& s) { return s.first == texture; });
    if (seen == sampling_.end()) sampling_.emplace_back(texture, footprint);
    else seen->second = joined(seen->second, footprint);
  }
  for (const auto& [texture, footprint] : sampling_) {
    const float area = footprint.smallest;
    const std::uint32_t handle = texture->gpu_handle;
    auto held = std::find_if(resident_.begin(), resident_.end(), [handle](const Resident& r) { return r.name == handle; });
    if (held == resident_.end() || handle == 0) continue;
    const TextureData& d = texture->data;
    const std::uint32_t level = finest_level_sampled(area, d.width, d.height, full_chain_levels(d.width, d.height));
    if (level != held->wanted) {
      held->wanted = level;
      held->wanted_since = frames_;
    }
    if (frames_ - held->wanted_since >= frames_to_settle) held->settled = level;
  }
}

bool Renderer::wanted_for_a_moment(const Texture& texture, std::uint32_t level) const {
  auto held = std::find_if(resident_.begin(), resident_.end(), [&](const Resident& r) { return r.name == texture.gpu_handle; });
  return held != resident_.end() && held->settled == texture.gpu_first_level && level + 1 == held->settled &&
         held->wanted == level && frames_ - held->wanted_since < frames_to_settle;
}

const UvFootprint* Renderer::sampling_of(const Texture* texture) const {
  auto seen = std::find_if(sampling_.begin(), sampling_.end(), [&](const auto& s) { return s.first == texture; });
  return seen == sampling_.end() ? nullptr : &seen->second;
}

TextureWindow Renderer::window_wanted(const Texture& texture, SampleMode mode, const UvFootprint* sampled,
                                      std::uint32_t width, std::uint32_t height, std::uint32_t levels) {
  // Not measured, the finest level is wanted, as a picture drawn larger than its texels wants it.
  if (!chain_from_file(texture, mode) || !sampled) return whole_chain_from(0, width, height, levels);
  return window_for(*sampled, width, height, levels);
}

Renderer::Resident* Renderer::resident_of(const Texture& texture) {
  auto held = std::find_if(resident_.begin(), resident_.end(), [&](const Resident& r) { return r.name == texture.gpu_handle; });
  return held == resident_.end() || texture.gpu_handle == 0 ? nullptr : &*held;
}

bool Renderer::bind_texture(const TexturePtr& texture, SampleMode mode, const UvFootprint* sampled) {
  if (!texture) return false;
  const TextureData& d = texture->data;
  const std::uint32_t chain = full_chain_levels(d.width, d.height);
  const std::uint32_t wanted = finest_level_sampled(sampled ? sampled->smallest : 0.0f, d.width, d.height, chain);
  const bool finer_needed =
      texture->gpu_first_level > 0 && wanted < texture->gpu_first_level && !wanted_for_a_moment(*texture, wanted);
  // The GPU holds a part of the picture, and the frame shows another.
  const Resident* held = texture->gpu_version == texture->version ? resident_of(*texture) : nullptr;
  const bool elsewhere =
      held && !held->window.whole && !held->window.holds(window_wanted(*texture, mode, sampled, d.width, d.height, chain));
  // Once per version, also when the upload failed: a broken texture is logged once, then drawn white.
  if (texture->gpu_version != texture->version || finer_needed || elsewhere) {
    upload(texture, mode, sampled);
    // The picture is on the GPU now: its file's bytes need not stay in memory as well.
    if (texture->encoded && texture->encoded->file) texture->encoded->file->let_go();
  }
  if (!texture->gpu_handle) return false;
  glBindTexture(GL_TEXTURE_2D, texture->gpu_handle);
  const Resident* bound = resident_of(*texture);
  bound_uv_window_ = bound ? bound->window.uv_transform(level_side(d.width, bound->window.first_level),
                                                        level_side(d.height, bound->window.first_level))
                           : ShadingPrograms::whole_picture;
  return true;
}

void Renderer::upload(const TexturePtr& shared, SampleMode mode, const UvFootprint* sampled) {
  Texture& texture = *shared;
  const bool colour = mode != SampleMode::distance_field;
  if (!texture.keep_pixels && texture.data.pixels.empty() && texture.encoded &&
      texture.encoded->kind == EncodedPixels::Kind::texture_file) {
    auto reader = texture.open_reader();
    if (!reader) {
      texture.gpu_version = texture.version;  // damaged (and logged): drawn white from now on
      return;
    }
    if (!colour || reader->levels() == full_chain_levels(reader->width(), reader->height())) {
      texture.gpu_version = texture.version;
      upload_file(shared, *reader, colour,
                  window_wanted(texture, mode, sampled, reader->width(), reader->height(), reader->levels()));
      return;
    }
    // A file without the chain it needs (written before files carried one): decoded whole.
    texture.data = {reader->width(), reader->height(), reader->format(), {}};
    texture.data.pixels.resize(std::size_t(reader->width()) * reader->height() * bytes_per_pixel(reader->format()));
    if (!reader->read_rows(texture.data.pixels.data(), reader->height())) {
      texture.mark_damaged(reader->error());
      texture.data.pixels.clear();
      texture.gpu_version = texture.version;
      return;
    }
  }
  texture.load_pixels();
  texture.gpu_version = texture.version;
  upload_pixels(shared, colour);
  if (!texture.keep_pixels) {
    texture.data.pixels.clear();
    texture.data.pixels.shrink_to_fit();
  }
}

void Renderer::upload_file(const TexturePtr& shared, TextureReader& reader, bool mipmaps, const TextureWindow& window) {
  Texture& texture = *shared;
  texture.data = {reader.width(), reader.height(), reader.format(), {}};
  while (reader.level() < window.first_level) {
    if (!reader.skip_level()) {
      // Damage in a level passed over: drawn white, as when a read finds it.
      texture.mark_damaged(reader.error());
      drop_storage(texture);
      return;
    }
  }
  if (!make_storage(shared, {window.width(), window.height(), reader.format(), window.levels})) return;
  texture.gpu_first_level = window.first_level;
  resident_of(texture)->window = window;
  const std::size_t bpp = bytes_per_pixel(reader.format());
  if (!band_) band_.reset(new std::uint8_t[band_bytes]);
  std::optional<OccupancyScan> occupancy =
      occupancy_scan(reader.width(), reader.height(), reader.format(), mipmaps, window.first_level);
  for (std::uint32_t held = 0; held < window.levels; ++held) {
    const std::uint32_t chain_level = window.first_level + held;
    const std::uint32_t width = reader.level_width(), height = reader.level_height();
    // The window's texels of this level: exactly its own part of it (texture_window.h).
    const std::uint32_t x0 = window.x0 >> held, x1 = window.whole ? width : window.x1 >> held;
    const std::uint32_t y0 = window.y0 >> held, y1 = window.whole ? height : window.y1 >> held;
    const std::uint32_t band_rows = std::uint32_t(std::max<std::size_t>(1, band_bytes / (width * bpp)));
    // The rows after the window's in the last level held are never read, unless they are looked
    // at for the cells that hold anything (a level looked at in part counts as not looked at).
    const std::uint32_t end = held + 1 == window.levels && !occupancy ? y1 : height;
    for (std::uint32_t y = 0; y < end; y += band_rows) {
      const std::uint32_t rows = std::min(band_rows, height - y);
      if (!reader.read_rows(band_.get(), rows)) {
        // Damage further in the file: what was uploaded of it goes, and the texture is drawn white.
        texture.mark_damaged(reader.error());
        drop_storage(texture);
        return;
      }
      const std::uint32_t from = std::max(y, y0), to = std::min(y + rows, y1);
      if (from < to)
        sub_image(GLint(held), from - y0, x1 - x0, to - from, texture.data.format,
                  band_.get() + std::size_t(from - y) * width * bpp, width, x0);
      if (occupancy) occupancy->add_rows(chain_level, y, rows, band_.get());
    }
  }
  texture.occupancy = occupancy ? occupancy->finish(texture.version) : TexelOccupancy{};
  set_sampling(mipmaps);
}

void Renderer::upload_pixels(const TexturePtr& shared, bool colour) {
  const TextureData& d = shared->data;
  const std::size_t expected = std::size_t(d.width) * d.height * bytes_per_pixel(d.format);
  if (d.width == 0 || d.height == 0 || d.pixels.size() != expected) {
    log_line("renderer: texture \"" + shared->name + "\" has no pixels to show");
    return;
  }
  const std::uint32_t levels = colour ? full_chain_levels(d.width, d.height) : 1;
  if (!make_storage(shared, {d.width, d.height, d.format, levels})) return;
  shared->gpu_first_level = 0;
  sub_image(0, 0, d.width, d.height, d.format, d.pixels.data());
  std::optional<OccupancyScan> occupancy = occupancy_scan(d.width, d.height, d.format, colour, 0);
  if (occupancy) occupancy->add_rows(0, 0, d.height, d.pixels.data());
  // The chain is averaged here rather than by the driver (see mip_levels.h).
  TextureData level;
  for (std::uint32_t i = 1; i < levels; ++i) {
    level = half_size(i == 1 ? d : level);
    sub_image(GLint(i), 0, level.width, level.height, level.format, level.pixels.data());
    if (occupancy) occupancy->add_rows(i, 0, level.height, level.pixels.data());
  }
  shared->occupancy = occupancy ? occupancy->finish(shared->version) : TexelOccupancy{};
  set_sampling(colour);
}

bool Renderer::make_storage(const TexturePtr& shared, const Storage& wanted) {
  Texture& texture = *shared;
  if (wanted.width > std::uint32_t(max_texture_side_) || wanted.height > std::uint32_t(max_texture_side_)) {
    log_line("renderer: texture \"" + texture.name + "\" is larger than this GPU allows");
    return false;
  }
  auto held = std::find_if(resident_.begin(), resident_.end(), [&](const Resident& r) { return r.name == texture.gpu_handle; });
  if (held != resident_.end() && texture.gpu_handle != 0) {
    glBindTexture(GL_TEXTURE_2D, held->name);
    if (held->storage == wanted) return true;  // new pixels, same shape: written over the old ones
    // Storage is immutable: another shape needs another texture.
    glDeleteTextures(1, &held->name);
    resident_.erase(held);
  }
  glGenTextures(1, &texture.gpu_handle);
  resident_.push_back({shared, texture.gpu_handle, wanted, {}, frames_});
  glBindTexture(GL_TEXTURE_2D, texture.gpu_handle);
  const bool rgba = wanted.format == PixelFormat::rgba8;
  glTexStorage2D(GL_TEXTURE_2D, GLsizei(wanted.levels), rgba ? GL_RGBA8 : GL_R8, GLsizei(wanted.width),
                 GLsizei(wanted.height));
  return true;
}

void Renderer::sub_image(GLint level, std::uint32_t y, std::uint32_t width, std::uint32_t rows, PixelFormat format,
                         const std::uint8_t* pixels, std::uint32_t row_length, std::uint32_t skip) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(row_length));
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, GLint(skip));
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, GLint(y), GLsizei(width), GLsizei(rows),
                  format == PixelFormat::rgba8 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}

void Renderer::drop_storage(Texture& texture) {
  auto held = std::find_if(resident_.begin(), resident_.end(), [&](const Resident& r) { return r.name == texture.gpu_handle; });
  if (held != resident_.end()) {
    glDeleteTextures(1, &held->name);
    resident_.erase(held);
  }
  texture.gpu_handle = 0;
}

Renderer::ChainStarts Renderer::chain_starts() const {
  ChainStarts starts;
  for (const Resident& r : resident_)
    if (auto texture = r.texture.lock()) starts.emplace_back(texture.get(), texture->gpu_first_level);
  return starts;
}

void Renderer::let_finer_levels_go(const ChainStarts& before) {
  std::vector<TexturePtr> finer;
  for (const Resident& r : resident_) {
    auto texture = r.texture.lock();
    // A damaged one stays as it is: drawn white, and logged once.
    if (!texture || texture->damaged || texture->keep_pixels || !texture->encoded ||
        texture->encoded->kind != EncodedPixels::Kind::texture_file)
      continue;
    auto was = std::find_if(before.begin(), before.end(), [&](const auto& s) { return s.first == texture.get(); });
    if (was == before.end() || texture->gpu_first_level < was->second) finer.push_back(std::move(texture));
  }
  for (const TexturePtr& texture : finer) forget(*texture);
}

void Renderer::forget(Texture& texture) {
  drop_storage(texture);
  texture.gpu_version = 0;
  texture.gpu_first_level = 0;
}

void Renderer::release_unused_textures(const RenderFrame& frame) {
  ++frames_;
  for (const DrawBatch& batch : frame.batches) {
    if (!batch.texture || batch.texture->gpu_handle == 0) continue;
    auto held = std::find_if(resident_.begin(), resident_.end(),
                             [&](const Resident& r) { return r.name == batch.texture->gpu_handle; });
    if (held != resident_.end()) held->last_used = frames_;
  }
  std::vector<TexturePtr> unused;
  for (const Resident& r : resident_) {
    if (frames_ - r.last_used < frames_unused_before_release) continue;
    auto texture = r.texture.lock();
    // Only what its file gives back can go: a picture made in memory keeps its one copy, and a
    // damaged one stays drawn white without being logged again.
    if (texture && texture->encoded && !texture->damaged) unused.push_back(std::move(texture));
  }
  for (const TexturePtr& texture : unused) forget(*texture);
}

void Renderer::release_gone_textures() {
  auto gone = std::remove_if(resident_.begin(), resident_.end(), [](const Resident& r) {
    if (!r.texture.expired()) return false;
    glDeleteTextures(1, &r.name);
    return true;
  });
  resident_.erase(gone, resident_.end());
}

}  // namespace engine::gles
