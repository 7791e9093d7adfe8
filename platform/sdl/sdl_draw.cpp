// Drawing the display list: pictures painted or loaded on first use, texts rendered when they
// change, every object a textured quad through its concatenated transform. Small pictures share
// atlas pages, and each run of quads on one texture with one blend goes out as one draw call, so
// a scene of hundreds of limbs costs a few dozen calls; the depth order stays exact because a run
// breaks wherever the texture or the blend changes.
//
// Sections, in order: pixel helpers (axis-aligned quads, premultiplied and opaque pictures);
// Present and the walk of the display list (DrawObject, the clips, DrawImage, DrawText);
// DrawQuad and the runs of quads (Flush, SendRun, CoveredRect); our own fills and the frame
// picture (FillRows, ClearFrame, DrawRunNow, ShowFrame, RedrawLastFrame, Retire); the pictures
// and the atlas (EntryTextures, PaintedPicture, ReleaseUnusedPictures, the tinted copies,
// PlacePicture, ResetAtlas, FileTexture, MakeTexture and the pictures painted a band at a time);
// fonts and text widths; freeing textures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/file_io.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/soft_triangles.h"

namespace {

// Design units across and down the stage the art is drawn for.
constexpr double kDesignW = 600, kDesignH = 400;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Atlas pages: the largest picture they take (larger ones get a texture of their own, painted at
// the size they are drawn) and how many a scene may fill before the atlas starts again from empty.
constexpr int kAtlasLargest = 384;
constexpr size_t kAtlasPages = 2;  // two tall pages hold what four square ones did
constexpr int kGutter = 1;  // each picture's edge pixels repeated round it, so filtering never
                            // reaches a neighbour
// A large picture is painted at the scale it is drawn, in these steps, never below the least.
constexpr double kScaleStep = 0.25, kLeastScale = 0.25;
// A small picture drawn at more than this many times the art scale is painted at its drawn size.
constexpr double kEnlargedFrom = 1.5;
constexpr size_t kBatchQuads = 1024;  // room made once for the quads of a run
constexpr size_t kBrightCopies = 8;   // brightened copies an entry keeps
// A large picture not drawn for this many frames is freed (it is painted again when it returns),
// looked for every so many frames.
constexpr uint32_t kUnusedFrames = 30, kSweepFrames = 8;
// Before another large picture is painted, the large ones not yet drawn in this frame go at once,
// so a screen's pictures leave before the next screen's arrive rather than beside them.
constexpr uint32_t kMakingRoomFrames = 0;

// The pixels from one row of a page's copy to the next. A turned picture is read across many
// rows at once; rows a power of two apart would all compete for the same few cache places.
int PagePitch(int width) { return width + 16; }

// Whether a quad's sides lie along the axes, either way round: SDL copies such a quad as a
// rectangle rather than filling two triangles.
bool AxisAligned(const SDL_Vertex* v) {
  return (v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
          v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y) ||
         (v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
          v[0].position.y == v[3].position.y && v[1].position.y == v[2].position.y);
}

// A colour multiplier as a vertex colour channel.
Uint8 Channel(double m) { return static_cast<Uint8>(std::lround(std::clamp(m, 0.0, 1.0) * 255)); }

// Frees a texture and forgets it.
void Destroy(SDL_Texture*& tex) {
  if (tex) SDL_DestroyTexture(tex);
  tex = nullptr;
}

// A 0xAARRGGBB colour with its channels weighted by its alpha.
uint32_t Premultiplied(uint32_t c) {
  const uint32_t a = c >> 24;
  const auto pm = [a](uint32_t ch) { return (ch * a + 127) / 255; };
  return (a << 24) | (pm((c >> 16) & 255) << 16) | (pm((c >> 8) & 255) << 8) | pm(c & 255);
}

// Whether a picture of 0xAARRGGBB pixels covers everything behind it.
bool Opaque(const uint32_t* argb, int w, int h, int pitchPixels) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(y) * pitchPixels;
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

// The box round the pixels of a picture that let something show through, gathered a band of
// rows at a time; empty (x1 < 0) while every pixel is opaque.
struct SeeThrough {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  // Takes in `rows` rows of pixels that are rows y0.. of the picture.
  void Add(const uint32_t* argb, int w, int rows, int pitchPixels, int first) {
    for (int y = 0; y < rows; ++y) {
      const uint32_t* row = argb + static_cast<size_t>(y) * pitchPixels;
      for (int x = 0; x < w; ++x) {
        if ((row[x] >> 24) != 255) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, first + y);
          y1 = std::max(y1, first + y);
        }
      }
    }
  }
};

// The largest of the four bands round the pixels that let something show through, as shares of
// the picture, kept a pixel clear of them so that filtering never reaches one.
void OpaqueBand(const SeeThrough& through, int w, int h, float& x0, float& y0, float& x1, float& y1) {
  const int bx0 = through.x0, by0 = through.y0, bx1 = through.x1, by1 = through.y1;
  x0 = y0 = x1 = y1 = 0;
  if (bx1 < 0) return;
  // Left, right, above and below, in whole pixels: {x0, y0, x1, y1}.
  const int bands[4][4] = {{0, 0, bx0 - 1, h}, {bx1 + 2, 0, w, h}, {0, 0, w, by0 - 1}, {0, by1 + 2, w, h}};
  long best = 0;
  for (const auto& b : bands) {
    const long area = static_cast<long>(std::max(0, b[2] - b[0])) * std::max(0, b[3] - b[1]);
    if (area > best) {
      best = area;
      x0 = static_cast<float>(b[0]) / w;
      y0 = static_cast<float>(b[1]) / h;
      x1 = static_cast<float>(b[2]) / w;
      y1 = static_cast<float>(b[3]) / h;
    }
  }
}

}  // namespace

// Draws the display list into the stage and shows the stage in the window.
void SdlPlatform::Present(const DisplayList& d, const AssetCatalogue& cat) {
  if (catalogue_ != &cat || cat.entries.size() != queuedEntries_) UseCatalogue(cat);
  if (!ok_) return;
  bool highRes = HighResActive();
  if (frame_) {
    // The frame picture is the stage's size, or the screen's when frames are drawn at its
    // resolution, and is drawn into straight.
    int w = stageW_, h = stageH_;
    if (highRes && !OutputSize(w, h)) highRes = false;
    if (!highRes) {
      w = stageW_;
      h = stageH_;
    }
    // Drawn straight into the window where its pixels are as large and laid out as ours.
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    const bool onWindow = window && window->w == w && window->h == h && window->pitch % 4 == 0 &&
                          (window->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                           window->format->format == SDL_PIXELFORMAT_RGB888);
    if (!UseFramePicture(w, h, onWindow ? window : nullptr)) {
      ok_ = false;
      return;
    }
  }
  int outW = stageW_, outH = stageH_;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const Fit fit = FitStage(outW, outH);
  if (!frame_ && highRes && (!outputTarget_ || outputTargetW_ != outW || outputTargetH_ != outH)) {
    if (outputTarget_) SDL_DestroyTexture(outputTarget_);
    outputTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      outW, outH);
    outputTargetW_ = outW;
    outputTargetH_ = outH;
    if (outputTarget_) SDL_SetTextureBlendMode(outputTarget_, SDL_BLENDMODE_NONE);
  }
  // Without a monitor-sized target the stage-sized one still shows the game.
  if (!frame_ && !outputTarget_) highRes = false;
  // A stage shown pixel for pixel is drawn straight into the window: a picture of the stage in
  // between would cost another pass over every pixel to show it.
  const bool direct = frame_ || (!highRes && outW == stageW_ && outH == stageH_ && fit.sx == 1 && fit.sy == 1 &&
                                 fit.x == 0 && fit.y == 0);
  if (!highRes && !direct && !stageTarget_ && !MakeStageTarget()) return;
  SDL_Texture* target = direct ? nullptr : highRes ? outputTarget_ : stageTarget_;
  view_ = highRes ? fit : Fit{};
  textScale_ = highRes ? std::max(fit.sx, fit.sy) : 1.0;
  // Art is painted at the size it is shown, so a change of size repaints it.
  const double art = std::max(1.0, std::max(stageW_ / kDesignW, stageH_ / kDesignH) * textScale_);
  if (art != artScale_) {
    FreeAssetTextures();
    artScale_ = art;
  }

  // The textures replaced while the last frame was drawn can go now that it is not drawn again.
  DestroyRetired();
  if (frameVertices_.capacity() == 0) {
    frameVertices_.reserve(kBatchQuads * 4);
    frameQuads_.reserve(kBatchQuads);
    frameKeeps_.reserve(kBatchQuads / 8);
    frameIndices_.reserve(kBatchQuads * 6);
    runs_.reserve(kBatchQuads / 8);
  }
  frameVertices_.clear();
  frameQuads_.clear();
  frameKeeps_.clear();
  frameIndices_.clear();
  runs_.clear();
  runVertex0_ = runIndex0_ = 0;
  clipOn_ = false;
  clipX0_ = 0;
  clipY0_ = 0;
  clipX1_ = stageW_;
  clipY1_ = stageH_;

  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Into the frame picture the clear waits for the first draw: a picture laid on unblended over
  // the whole frame, as a location's background is, leaves nothing of it to see.
  clearPending_ = frame_ != nullptr;
  if (!clearPending_) SDL_RenderClear(renderer_);
  if (highRes) {
    // What falls outside the stage stays hidden, as it does on the stage-sized target.
    const int x0 = std::max(0, static_cast<int>(std::floor(fit.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(fit.y)));
    const int x1 = std::min(outW, static_cast<int>(std::ceil(fit.x + stageW_ * fit.sx)));
    const int y1 = std::min(outH, static_cast<int>(std::ceil(fit.y + stageH_ * fit.sy)));
    SetClip(ClipState{true, static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1),
                      static_cast<double>(y1)});
  }
  drawCalls_ = 0;
  if (++presents_ % kSweepFrames == 0) ReleaseUnusedPictures(kUnusedFrames);
  for (int h : d.order) DrawObject(d, cat, h);
  Flush();
  if (clearPending_) ClearFrame();
  if (highRes) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
  }
  lastTarget_ = target;
  if (direct) {
    ShowFrame();
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (highRes) {
    SDL_RenderCopy(renderer_, target, nullptr, nullptr);
  } else {
    const SDL_FRect dst{static_cast<float>(fit.x), static_cast<float>(fit.y),
                        static_cast<float>(stageW_ * fit.sx), static_cast<float>(stageH_ * fit.sy)};
    SDL_RenderCopyF(renderer_, target, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

// Draws one object, then its child parts on top of it in their order, all inside the object's
// clip when it has one.
void SdlPlatform::DrawObject(const DisplayList& d, const AssetCatalogue& cat, int h) {
  if (!ValidHandle(d, h) || !d.visible[h] || d.alpha[h] <= 0) return;
  ClipState outer;
  if (d.clipped[h]) {
    outer = CurrentClip();
    if (!NarrowClip(d, h)) return;
  }
  if (d.kind[h] == DisplayKind::Text) {
    DrawText(d, h);
  } else if (d.asset[h] >= 0 && d.asset[h] < static_cast<int>(cat.entries.size())) {
    DrawImage(d, cat, h);
  }
  for (int child : d.children[h]) DrawObject(d, cat, child);
  if (d.clipped[h]) RestoreClip(outer);
}

SdlPlatform::ClipState SdlPlatform::CurrentClip() const { return ClipState{clipOn_, clipX0_, clipY0_, clipX1_, clipY1_}; }

// Puts `c` in force, for our own fills and SDL's alike.
void SdlPlatform::SetClip(const ClipState& c) {
  clipOn_ = c.on;
  clipX0_ = c.x0;
  clipY0_ = c.y0;
  clipX1_ = c.x1;
  clipY1_ = c.y1;
  const SDL_Rect r = ClipRect();
  SDL_RenderSetClipRect(renderer_, clipOn_ ? &r : nullptr);
}

SDL_Rect SdlPlatform::ClipRect() const {
  return SDL_Rect{static_cast<int>(clipX0_), static_cast<int>(clipY0_), std::max(0, static_cast<int>(clipX1_ - clipX0_)),
                  std::max(0, static_cast<int>(clipY1_ - clipY0_))};
}

// Cuts what is drawn next to object h's clip, in whole target pixels, within the clip already in
// force; false when nothing of it is left to show. The quads gathered so far go out first, under
// the clip they were gathered in.
bool SdlPlatform::NarrowClip(const DisplayList& d, int h) {
  const double x0 = std::max(clipX0_, std::round(d.clipX0[h] * view_.sx + view_.x));
  const double y0 = std::max(clipY0_, std::round(d.clipY0[h] * view_.sy + view_.y));
  const double x1 = std::min(clipX1_, std::round(d.clipX1[h] * view_.sx + view_.x));
  const double y1 = std::min(clipY1_, std::round(d.clipY1[h] * view_.sy + view_.y));
  if (x1 <= x0 || y1 <= y0) return false;
  Flush();
  SetClip(ClipState{true, x0, y0, x1, y1});
  return true;
}

void SdlPlatform::RestoreClip(const ClipState& outer) {
  Flush();
  SetClip(outer);
}

// Draws a picture object's frame through its transform.
void SdlPlatform::DrawImage(const DisplayList& d, const AssetCatalogue& cat, int h) {
  const int index = d.asset[h];
  const AssetEntry& entry = cat.entries[index];
  if (entry.kind != AssetKind::Bitmap && entry.kind != AssetKind::Clip) return;
  const DrawTransform t = DisplayWorldTransform(d, h);
  if (!t.visible || t.alpha <= 0) return;
  const int frames = std::max(1, entry.frames);
  const int frame = std::clamp(d.frame[h], 1, frames);
  const BlendMode blend = d.blend[h];
  const bool mul = TakesPremultiplied(blend);
  AssetTextures& at = EntryTextures(cat, index);
  if (!at.filePath.empty()) {
    Picture file;
    file.texture = FileTexture(at, mul);
    file.own = true;
    if (file.texture && frames > 1 && entry.height > 0) {
      // A clip's file holds its frames side by side, each as wide as the entry at the file's scale.
      const double cell = entry.width * (static_cast<double>(at.fileHeight) / entry.height);
      file.u0 = static_cast<float>(std::min(1.0, (frame - 1) * cell / at.fileWidth));
      file.u1 = static_cast<float>(std::min(1.0, frame * cell / at.fileWidth));
    }
    if (file.texture) {
      DrawQuad(file, blend, -entry.originX, -entry.originY, entry.width, entry.height, t);
      return;
    }
  }
  // Stage pixels per asset unit, as this object is drawn now.
  const double drawn = std::sqrt(std::abs(t.a * t.d - t.b * t.c)) * std::max(view_.sx, view_.sy);
  const Picture* pic = PaintedPicture(at, entry, frame, mul, drawn);
  if (!pic || pic->empty) return;
  DrawTransform shown = t;
  if (!mul && !pic->own && (t.red > 1 || t.green > 1 || t.blue > 1)) {
    // A brightening tint is painted into a copy, so the quad stays in its run on the page.
    if (const Picture* bright = BrightPicture(at, entry, frame, t)) {
      pic = bright;
      shown.red = std::min(t.red, 1.0);
      shown.green = std::min(t.green, 1.0);
      shown.blue = std::min(t.blue, 1.0);
    }
    // Making the copy may have started the atlas again, emptying the plain picture.
    if (!pic->texture) return;
  }
  DrawQuad(*pic, blend, -entry.originX + pic->x0 * entry.width, -entry.originY + pic->y0 * entry.height,
           (pic->x1 - pic->x0) * entry.width, (pic->y1 - pic->y0) * entry.height, shown);
}

// Draws a text object, rendering it again only when it has changed.
void SdlPlatform::DrawText(const DisplayList& d, int h) {
  if (d.text[h].empty()) return;
  const DrawTransform t = DisplayWorldTransform(d, h);
  if (!t.visible || t.alpha <= 0) return;
  if (textTextures_.size() <= static_cast<size_t>(h)) textTextures_.resize(d.kind.size());
  TextTexture& tt = textTextures_[h];
  const int font = d.font[h] == 1 ? 1 : 0;
  const bool bold = d.bold[h] != 0;
  const bool mul = d.blend[h] == BlendMode::Multiply;
  const int pixels = std::max(1, static_cast<int>(std::lround(d.textSize[h] * textScale_)));
  const uint32_t colour = d.colour[h] & 0xFFFFFF;
  if (!tt.rendered || tt.version != d.version[h] || tt.pixels != pixels || tt.font != font ||
      tt.bold != bold || tt.colour != colour || tt.multiply != mul) {
    Retire(tt.texture);
    // The copy of the pixels keeps its room: a text that changes every frame allocates none.
    std::vector<uint32_t> texels = std::move(tt.texels);
    texels.clear();
    tt = TextTexture{};
    tt.texels = std::move(texels);
    tt.rendered = true;
    tt.version = d.version[h];
    tt.pixels = pixels;
    tt.font = font;
    tt.bold = bold;
    tt.colour = colour;
    tt.multiply = mul;
    if (TTF_Font* f = GetFont(font, pixels, bold)) {
      const SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                        static_cast<Uint8>(colour), 255};
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, d.text[h].c_str(), c)) {
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
          tt.texture = MakeTexture(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h,
                                   argb->pitch / 4, mul);
          tt.width = argb->w;
          tt.height = argb->h;
          if (frame_ && !mul && tt.texture) {
            // The software renderer lays the text on itself, from a copy of its pixels.
            tt.texels.resize(static_cast<size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
              const auto* row = static_cast<const uint32_t*>(argb->pixels) + static_cast<size_t>(y) * (argb->pitch / 4);
              std::copy_n(row, argb->w, tt.texels.begin() + static_cast<size_t>(y) * argb->w);
            }
          }
          SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
      }
    }
  }
  if (!tt.texture) return;
  const double w = tt.width / textScale_, ht = tt.height / textScale_;
  Picture pic;
  pic.texture = tt.texture;
  pic.own = true;
  if (!tt.texels.empty()) pic.pixels = SoftPixels{tt.texels.data(), tt.width, tt.height, tt.width};
  double x0 = d.centred[h] ? -w / 2 : 0, y0 = -ht / 2;
  if (t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0) {
    // Text is rendered a texel to a pixel. Placed half a pixel off (an odd width centred, an odd
    // height), every pixel centre would fall on a seam between texels, and a renderer that filters
    // would take some columns and rows from the neighbouring texel and drop others: the corner is
    // put on a whole pixel of the target.
    const auto snap = [](double local, double scale, double offset) {
      const double at = local * scale + offset;
      return local + (std::round(at) - at) / scale;
    };
    x0 = snap(x0, t.a * view_.sx, t.tx * view_.sx + view_.x);
    y0 = snap(y0, t.d * view_.sy, t.ty * view_.sy + view_.y);
  }
  DrawQuad(pic, mul ? BlendMode::Multiply : BlendMode::Normal, x0, y0, w, ht, t);
}

// Draws a picture over the local rectangle (x0, y0, w, h) through a transform, tinted.
void SdlPlatform::DrawQuad(const Picture& pic, BlendMode blend, double x0, double y0, double w, double h,
                           const DrawTransform& t) {
  const double alpha = std::clamp(t.alpha, 0.0, 1.0);
  if (alpha <= 0 || w <= 0 || h <= 0) return;
  const bool upright = t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0;
  // The part of the picture that hides what lies behind it, in local units (empty when none).
  const double ox0 = x0 + pic.ox0 * w, ox1 = x0 + pic.ox1 * w, oy0 = y0 + pic.oy0 * h, oy1 = y0 + pic.oy1 * h;
  float u0 = pic.u0, u1 = pic.u1, v0 = pic.v0, v1 = pic.v1;
  // Texture coordinates at a local point, along the whole picture.
  const double du = (u1 - u0) / w, dv = (v1 - v0) / h;
  const double wholeX0 = x0, wholeY0 = y0;
  const auto uAt = [&](double x) { return static_cast<float>(pic.u0 + (x - wholeX0) * du); };
  const auto vAt = [&](double y) { return static_cast<float>(pic.v0 + (y - wholeY0) * dv); };
  if (pic.own && upright) {
    // A large upright picture is cut to the part that shows, so nothing off the stage is drawn.
    const auto cut = [](double lo, double hi, double& start, double& size, float& f0, float& f1) {
      const double from = std::max(start, std::min(lo, hi)), to = std::min(start + size, std::max(lo, hi));
      if (to <= from) return false;
      const float g0 = static_cast<float>(f0 + (f1 - f0) * (from - start) / size);
      const float g1 = static_cast<float>(f0 + (f1 - f0) * (to - start) / size);
      f0 = g0;
      f1 = g1;
      start = from;
      size = to - from;
      return true;
    };
    // The shown part of the target, in the picture's own units.
    const double lx0 = ((clipX0_ - view_.x) / view_.sx - t.tx) / t.a;
    const double lx1 = ((clipX1_ - view_.x) / view_.sx - t.tx) / t.a;
    const double ly0 = ((clipY0_ - view_.y) / view_.sy - t.ty) / t.d;
    const double ly1 = ((clipY1_ - view_.y) / view_.sy - t.ty) / t.d;
    if (!cut(lx0, lx1, x0, w, u0, u1) || !cut(ly0, ly1, y0, h, v0, v1)) return;
  }
  // SDL's software renderer redraws an upright pair of triangles as a rectangle copy, which
  // cannot turn the picture a quarter and mirror it at once: such a quad goes out on its own,
  // a triangle a call.
  const bool alone = software_ && std::abs(t.a * w * view_.sx) < 1e-3 && std::abs(t.d * h * view_.sy) < 1e-3;
  // One rectangle of the picture, in local units with its texture coordinates, in one blend.
  const auto piece = [&](double px0, double py0, double pw, double ph, float pu0, float pv0, float pu1, float pv1,
                         SDL_BlendMode mode, double r, double g, double b, double a) {
    const double xs[4] = {px0, px0 + pw, px0 + pw, px0};
    const double ys[4] = {py0, py0, py0 + ph, py0 + ph};
    const float us[4] = {pu0, pu1, pu1, pu0};
    const float vs[4] = {pv0, pv0, pv1, pv1};
    const SDL_Color c{Channel(r), Channel(g), Channel(b), Channel(a)};
    SDL_Vertex v[4];
    float left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
      const double wx = t.a * xs[i] + t.c * ys[i] + t.tx;
      const double wy = t.b * xs[i] + t.d * ys[i] + t.ty;
      v[i].position = SDL_FPoint{static_cast<float>(wx * view_.sx + view_.x),
                                 static_cast<float>(wy * view_.sy + view_.y)};
      v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
      v[i].color = c;
      left = i == 0 ? v[i].position.x : std::min(left, v[i].position.x);
      right = i == 0 ? v[i].position.x : std::max(right, v[i].position.x);
      top = i == 0 ? v[i].position.y : std::min(top, v[i].position.y);
      bottom = i == 0 ? v[i].position.y : std::max(bottom, v[i].position.y);
    }
    // A quad wholly off the shown part of the target would draw nothing: it is not sent.
    if (right < clipX0_ || left > clipX1_ || bottom < clipY0_ || top > clipY1_) return;
    // Into the software renderer's frame picture, a quad from an atlas page is filled by our
    // own code: a turned or turned-over one as SDL fills triangles, an upright one as SDL copies
    // a rectangle, where our copy is known to come out the same; the rest stay SDL's.
    bool fill = false;
    const SoftPixels source = pic.pixels.pixels ? pic.pixels : PagePixels(pic.texture);
    if (frame_ && SoftBlendSupported(mode) && source.pixels) {
      const SoftClip clip{static_cast<int>(clipX0_), static_cast<int>(clipY0_), static_cast<int>(clipX1_),
                          static_cast<int>(clipY1_)};
      fill = !AxisAligned(v) || SoftQuadMirrored(v) ||
             SoftUprightQuadSupported(v, mode, source.width, source.height, clip, renderQuality_ >= 0);
    }
    // SDL's software renderer has only its own four blends: a picture of ours it must draw
    // itself (one replaced by a file) blends normally.
    if (software_ && !fill && (mode == SoftScreenBlend() || mode == kSoftDifferenceBlend)) mode = SDL_BLENDMODE_BLEND;
    Queue(pic.texture, mode, v, alone && !fill, fill, source, pic.keep);
  };
  const auto draw = [&](SDL_BlendMode mode, double r, double g, double b, double a) {
    piece(x0, y0, w, h, u0, v0, u1, v1, mode, r, g, b, a);
  };
  if (blend == BlendMode::Multiply || (blend == BlendMode::Screen && screenBlend_)) {
    // MUL and screen take the source colour unweighted by its alpha: the texture is
    // premultiplied, and so is the vertex colour, so a faint overlay only faintly darkens (or
    // lightens).
    const SDL_BlendMode mode = blend == BlendMode::Multiply ? SDL_BLENDMODE_MUL : static_cast<SDL_BlendMode>(SoftScreenBlend());
    draw(mode, t.red * alpha, t.green * alpha, t.blue * alpha, alpha);
    return;
  }
  if (blend == BlendMode::Difference && software_) {
    draw(static_cast<SDL_BlendMode>(kSoftDifferenceBlend), t.red, t.green, t.blue, alpha);
    return;
  }
  // A large picture that hides what lies behind it needs no blending, which costs the most per
  // pixel; small ones blend alike, so that a run on a page is not broken by a change of blend.
  const bool solid = pic.own && Channel(alpha) == 255;
  double ix0 = std::max(x0, ox0), ix1 = std::min(x0 + w, ox1);
  double iy0 = std::max(y0, oy0), iy1 = std::min(y0 + h, oy1);
  bool bandsAlike = true;
  if (software_ && upright && ix1 > ix0 && iy1 > iy0) {
    // SDL's software renderer copies upright quads as rectangles of whole pixels and texels,
    // stretching one onto the other where their sizes differ: bands give each pixel the texel
    // the whole quad gives it only where the whole lies on whole pixels texel for pixel, and
    // then only if they meet on whole pixels of the target. They shrink inwards, towards the
    // blended side.
    int texW = 0, texH = 0;
    SDL_QueryTexture(pic.texture, nullptr, nullptr, &texW, &texH);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-4; };
    const double px0 = (t.a * x0 + t.tx) * view_.sx + view_.x, pw = t.a * w * view_.sx;
    const double py0 = (t.d * y0 + t.ty) * view_.sy + view_.y, ph = t.d * h * view_.sy;
    bandsAlike = whole(px0) && whole(py0) && whole(pw) && whole(ph) &&
                 std::abs(std::abs(pw) - std::abs(u1 - u0) * texW) < 1e-3 &&
                 std::abs(std::abs(ph) - std::abs(v1 - v0) * texH) < 1e-3;
    const auto onPixel = [](double local, double scale, double offset, bool up) {
      const double at = local * scale + offset;
      return ((up == (scale > 0) ? std::ceil(at) : std::floor(at)) - offset) / scale;
    };
    const double sx = t.a * view_.sx, ox = t.tx * view_.sx + view_.x;
    const double sy = t.d * view_.sy, oy = t.ty * view_.sy + view_.y;
    if (ix0 > x0) ix0 = onPixel(ix0, sx, ox, true);
    if (ix1 < x0 + w) ix1 = onPixel(ix1, sx, ox, false);
    if (iy0 > y0) iy0 = onPixel(iy0, sy, oy, true);
    if (iy1 < y0 + h) iy1 = onPixel(iy1, sy, oy, false);
  }
  const bool split = solid && !pic.opaque && upright && bandsAlike && ix1 > ix0 && iy1 > iy0 &&
                     (ix1 - ix0) * (iy1 - iy0) > 0.25 * w * h;
  if (solid && pic.opaque) {
    draw(SDL_BLENDMODE_NONE, t.red, t.green, t.blue, alpha);
  } else if (split) {
    // Most of what shows hides what lies behind it: that part is drawn unblended, the bands
    // round it blended, each with the texture coordinates the whole quad has there.
    const auto band = [&](double bx0, double by0, double bx1, double by1, SDL_BlendMode mode) {
      if (bx1 - bx0 <= 0 || by1 - by0 <= 0) return;
      piece(bx0, by0, bx1 - bx0, by1 - by0, uAt(bx0), vAt(by0), uAt(bx1), vAt(by1), mode, t.red, t.green, t.blue,
            alpha);
    };
    band(x0, y0, x0 + w, iy0, SDL_BLENDMODE_BLEND);
    band(x0, iy0, ix0, iy1, SDL_BLENDMODE_BLEND);
    band(ix0, iy0, ix1, iy1, SDL_BLENDMODE_NONE);
    band(ix1, iy0, x0 + w, iy1, SDL_BLENDMODE_BLEND);
    band(x0, iy1, x0 + w, y0 + h, SDL_BLENDMODE_BLEND);
  } else {
    draw(SDL_BLENDMODE_BLEND, t.red, t.green, t.blue, alpha);
  }
  // Vertex colours cannot exceed 1: the excess of a brightening tint is added on top.
  if (t.red > 1 || t.green > 1 || t.blue > 1) {
    draw(SDL_BLENDMODE_ADD, t.red - 1, t.green - 1, t.blue - 1, alpha);
  }
}

// Adds a quad to the run, first sending the run when the quad needs another texture or blend.
void SdlPlatform::Queue(SDL_Texture* tex, int blend, const SDL_Vertex* quad, bool alone, bool fill,
                        const SoftPixels& source, const std::shared_ptr<const std::vector<uint32_t>>& keep) {
  // A run SDL draws is one texture in one blend; a run of our own fills lays each quad on from
  // its own texels in its own blend, so only a quad SDL must draw breaks it.
  const bool sameRun = fill ? batchFill_ && batchTexture_ != nullptr
                            : tex == batchTexture_ && blend == batchBlend_ && !batchFill_;
  if (!sameRun || alone) Flush();
  batchTexture_ = tex;
  batchBlend_ = blend;
  batchFill_ = fill;
  if (fill && keep && (frameKeeps_.empty() || frameKeeps_.back() != keep)) frameKeeps_.push_back(keep);
  const int base = static_cast<int>(frameVertices_.size()) - runVertex0_;
  frameVertices_.insert(frameVertices_.end(), quad, quad + 4);
  frameQuads_.push_back(SoftQuad{source, blend});
  for (int i : kQuadIndices) frameIndices_.push_back(base + i);
  if (alone) {
    // A triangle a call.
    SendRun(tex, blend, false, runVertex0_, 4, runIndex0_, 3);
    SendRun(tex, blend, false, runVertex0_, 4, runIndex0_ + 3, 3);
    runVertex0_ = static_cast<int>(frameVertices_.size());
    runIndex0_ = static_cast<int>(frameIndices_.size());
    batchTexture_ = nullptr;
  }
}

// Sends the run of quads gathered so far as one draw call.
void SdlPlatform::Flush() {
  const int indices = static_cast<int>(frameIndices_.size()) - runIndex0_;
  if (indices > 0) {
    SendRun(batchTexture_, batchBlend_, batchFill_, runVertex0_,
            static_cast<int>(frameVertices_.size()) - runVertex0_, runIndex0_, indices);
  }
  runVertex0_ = static_cast<int>(frameVertices_.size());
  runIndex0_ = static_cast<int>(frameIndices_.size());
  batchTexture_ = nullptr;
}

// Draws a stretch of the frame's vertices and indices as one call, and keeps it so the frame
// can be drawn again to be read back.
void SdlPlatform::SendRun(SDL_Texture* tex, int blend, bool fill, int firstVertex, int vertices, int firstIndex,
                          int indices) {
  const SDL_Rect clip = ClipRect();
  const DrawRun run{tex, blend, fill, firstVertex, vertices, firstIndex, indices, clipOn_, clip.x, clip.y, clip.w, clip.h};
  if (clearPending_) {
    // A first picture laid on unblended needs only what lies round it cleared.
    SDL_Rect covered{0, 0, 0, 0};
    const int firstBlend = fill ? frameQuads_[firstVertex / 4].blend : blend;
    if (firstBlend == SDL_BLENDMODE_NONE && indices >= 6 && CoveredRect(frameVertices_.data() + firstVertex, covered)) {
      ClearAround(covered);
    } else {
      ClearFrame();
    }
  }
  clearPending_ = false;
  DrawRunNow(run);
  runs_.push_back(run);
  ++drawCalls_;
}

// The part of the frame picture an upright quad certainly covers: the rectangle SDL cuts it to
// in whole pixels, less a pixel all round; only while nothing of the picture is clipped away.
bool SdlPlatform::CoveredRect(const SDL_Vertex* quad, SDL_Rect& covered) const {
  if (!frame_ || !AxisAligned(quad)) return false;
  if (clipX0_ > 0 || clipY0_ > 0 || clipX1_ < frame_->w || clipY1_ < frame_->h) return false;
  const float x0 = std::min(quad[0].position.x, quad[2].position.x), x1 = std::max(quad[0].position.x, quad[2].position.x);
  const float y0 = std::min(quad[0].position.y, quad[2].position.y), y1 = std::max(quad[0].position.y, quad[2].position.y);
  if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return false;
  const int left = static_cast<int>(x0), top = static_cast<int>(y0);
  const int right = left + static_cast<int>(x1 - x0), bottom = top + static_cast<int>(y1 - y0);
  const int cx0 = std::max(left + 1, 0), cy0 = std::max(top + 1, 0);
  const int cx1 = std::min(right - 1, frame_->w), cy1 = std::min(bottom - 1, frame_->h);
  if (cx1 <= cx0 || cy1 <= cy0) return false;
  covered = SDL_Rect{cx0, cy0, cx1 - cx0, cy1 - cy0};
  return true;
}

namespace {

// A run of whole quads our own code fills into the frame picture, a stripe of rows at a time.
struct StripeFill {
  SoftPixels into;
  SoftClip clip;
  const SDL_Vertex* quads = nullptr;
  const SoftQuad* from = nullptr;  // each quad's texels and blend
  int count = 0;
  bool smooth = false;
};

// Fills of fewer pixels than this (by their quads' bounds) are laid by one thread: sharing them
// would cost more than it saves.
constexpr double kSharedFillPixels = 16000;

void FillRows(void* fill, int y0, int y1) {
  const StripeFill& f = *static_cast<const StripeFill*>(fill);
  const SoftClip rows{f.clip.x0, std::max(f.clip.y0, y0), f.clip.x1, std::min(f.clip.y1, y1)};
  if (rows.y0 >= rows.y1) return;
  for (int k = 0; k < f.count; ++k) {
    const SDL_Vertex* quad = f.quads + 4 * k;
    float top = quad[0].position.y, bottom = top;
    for (int i = 1; i < 4; ++i) {
      top = std::min(top, quad[i].position.y);
      bottom = std::max(bottom, quad[i].position.y);
    }
    // Corners are cut to whole pixels: a margin of two rows keeps every row they can reach.
    if (bottom < rows.y0 - 2 || top > rows.y1 + 2) continue;
    const SoftQuad& from = f.from[k];
    if (AxisAligned(quad) && !SoftQuadMirrored(quad)) {
      FillUprightQuad(f.into, from.source, quad, from.blend, f.smooth, rows.y0, rows.y1);
    } else {
      FillTexturedTriangles(f.into, rows, from.source, quad, kQuadIndices, 6, from.blend);
    }
  }
}

// The pixels a run's quads cover at most, by their bounds.
double BoundsArea(const SDL_Vertex* quads, int count) {
  double area = 0;
  for (int k = 0; k < count; ++k) {
    const SDL_Vertex* q = quads + 4 * k;
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, q[i].position.x);
      x1 = std::max(x1, q[i].position.x);
      y0 = std::min(y0, q[i].position.y);
      y1 = std::max(y1, q[i].position.y);
    }
    area += static_cast<double>(x1 - x0) * (y1 - y0);
  }
  return area;
}

}  // namespace

// Clears the frame picture to black, now.
void SdlPlatform::ClearFrame() {
  clearPending_ = false;
  SDL_RenderClear(renderer_);
}

// Clears the frame picture to black but for a rectangle about to be drawn over.
void SdlPlatform::ClearAround(const SDL_Rect& keep) {
  clearPending_ = false;
  SDL_RenderFlush(renderer_);
  const Uint32 black = SDL_MapRGBA(frame_->format, 0, 0, 0, 255);
  const int w = frame_->w, h = frame_->h;
  const SDL_Rect bands[4] = {{0, 0, w, keep.y},
                             {0, keep.y + keep.h, w, h - keep.y - keep.h},
                             {0, keep.y, keep.x, keep.h},
                             {keep.x + keep.w, keep.y, w - keep.x - keep.w, keep.h}};
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) SDL_FillRect(frame_, &band, black);
  }
}

void SdlPlatform::DrawRunNow(const DrawRun& run) {
  if (run.fill) {
    if (!frame_) return;
    // What SDL has been asked to draw so far lies underneath.
    SDL_RenderFlush(renderer_);
    const SoftPixels into{static_cast<uint32_t*>(frame_->pixels), frame_->w, frame_->h, frame_->pitch / 4};
    SoftClip clip{0, 0, frame_->w, frame_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
      SDL_Rect r;
      SDL_RenderGetClipRect(renderer_, &r);
      clip = SoftClip{r.x, r.y, r.x + r.w, r.y + r.h};
    }
    // A run filled by us is whole quads, four corners and six indices each. A large one is
    // shared out among threads by stripes of rows.
    StripeFill fill{into, clip, frameVertices_.data() + run.firstVertex, frameQuads_.data() + run.firstVertex / 4,
                    run.indices / 6, renderQuality_ >= 0};
    if (!(BoundsArea(fill.quads, fill.count) >= kSharedFillPixels)) {
      FillRows(&fill, 0, into.height);
      return;
    }
    if (!softWorkers_) softWorkers_ = std::make_unique<SoftWorkers>(SoftWorkers::ThreadsFor(std::thread::hardware_concurrency()));
    softWorkers_->Stripes(into.height, &FillRows, &fill);
    return;
  }
  SDL_SetTextureBlendMode(run.texture, static_cast<SDL_BlendMode>(run.blend));
  SDL_RenderGeometry(renderer_, run.texture, frameVertices_.data() + run.firstVertex, run.vertices,
                     frameIndices_.data() + run.firstIndex, run.indices);
}

// The pixels of the atlas page a texture is, kept with the software renderer only (none when
// the texture is no page).
SoftPixels SdlPlatform::PagePixels(const SDL_Texture* tex) const {
  if (!frame_ || !tex) return SoftPixels{};
  for (const AtlasPage& page : atlas_) {
    if (page.texture == tex && !page.pixels.empty()) {
      return SoftPixels{const_cast<uint32_t*>(page.pixels.data()), atlasW_, page.height, PagePitch(atlasW_)};
    }
  }
  return SoftPixels{};
}

// Shows the frame just drawn: the frame picture copied into the window, fitted as the scale
// mode asks, or the renderer's own window shown.
void SdlPlatform::ShowFrame() {
  if (!frame_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderFlush(renderer_);
  if (frameOnWindow_) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  // A frame drawn at the screen's size already holds the fitted stage; a stage-sized one is fitted.
  SDL_Rect to{0, 0, frame_->w, frame_->h};
  if (frame_->w != window->w || frame_->h != window->h) {
    const Fit fit = FitStage(window->w, window->h);
    to = SDL_Rect{static_cast<int>(std::lround(fit.x)), static_cast<int>(std::lround(fit.y)),
                  static_cast<int>(std::lround(stageW_ * fit.sx)), static_cast<int>(std::lround(stageH_ * fit.sy))};
  }
  const bool whole = to.x <= 0 && to.y <= 0 && to.x + to.w >= window->w && to.y + to.h >= window->h;
  if (!whole) SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  if (to.w == frame_->w && to.h == frame_->h) {
    SDL_BlitSurface(frame_, nullptr, window, &to);
  } else {
    const bool inside = to.x >= 0 && to.y >= 0 && to.x + to.w <= window->w && to.y + to.h <= window->h;
    const Uint32 format = window->format->format;
    SDL_Surface* view = nullptr;
    if (renderQuality_ >= 0 && inside && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888)) {
      // Smooth scaling wants both pictures in one format: the window's pixels are laid out as
      // ours, less the alpha, which the window ignores. The view is kept while the window is.
      if (!windowView_ || windowView_->pixels != window->pixels || windowView_->w != window->w ||
          windowView_->h != window->h || windowView_->pitch != window->pitch) {
        if (windowView_) SDL_FreeSurface(windowView_);
        windowView_ = SDL_CreateRGBSurfaceWithFormatFrom(window->pixels, window->w, window->h, 32, window->pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
      }
      view = windowView_;
    }
    if (!view || SDL_SoftStretchLinear(frame_, nullptr, view, &to) != 0) SDL_BlitScaled(frame_, nullptr, window, &to);
  }
  SDL_UpdateWindowSurface(window_);
}

// Draws the last frame again into the stage texture, when it went straight into the window.
bool SdlPlatform::RedrawLastFrame() {
  if (!stageTarget_ && !MakeStageTarget()) return false;
  if (SDL_SetRenderTarget(renderer_, stageTarget_) != 0) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawRun& run : runs_) {
    const SDL_Rect clip{run.clipX, run.clipY, run.clipW, run.clipH};
    SDL_RenderSetClipRect(renderer_, run.clipped ? &clip : nullptr);
    DrawRunNow(run);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

// A texture the frame still being drawn (or drawn again to be read) may use: freed once the
// next frame starts.
void SdlPlatform::Retire(SDL_Texture*& tex) {
  if (tex) retired_.push_back(tex);
  tex = nullptr;
}

void SdlPlatform::DestroyRetired() {
  for (SDL_Texture* tex : retired_) SDL_DestroyTexture(tex);
  retired_.clear();
}

// The texture slot of a catalogue entry, emptied when the entry is no longer what it was made from.
SdlPlatform::AssetTextures& SdlPlatform::EntryTextures(const AssetCatalogue& cat, int index) {
  if (assetTextures_.size() < cat.entries.size()) assetTextures_.resize(cat.entries.size());
  AssetTextures& at = assetTextures_[index];
  const AssetEntry& e = cat.entries[index];
  if (at.draw != e.draw || at.width != e.width || at.height != e.height || at.frames != e.frames ||
      at.param != e.param) {
    // A run still to be sent may use these textures; a slot used for the first time has none.
    Retire(at.file);
    Retire(at.fileMul);
    // Its pictures on atlas pages stay there unused until the atlas starts again.
    for (auto* list : {&at.painted, &at.paintedMul, &at.enlarged, &at.enlargedMul}) {
      for (Picture& pic : *list) {
        if (pic.own) Retire(pic.texture);
      }
    }
    at = AssetTextures{};
    at.draw = e.draw;
    at.width = e.width;
    at.height = e.height;
    at.frames = e.frames;
    at.param = e.param;
  }
  if (!at.fileChecked) {
    at.fileChecked = true;
    for (const std::string& dir : settings_.assetDirs) {
      const std::string path = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + e.name + ".png";
      if (FileExists(path)) {
        at.filePath = path;
        break;
      }
    }
  }
  return at;
}

// One frame of an entry painted from its recipe: a small picture at the art scale on an atlas
// page, a large one at the scale it is drawn (`drawnScale` pixels per unit) on its own texture.
const SdlPlatform::Picture* SdlPlatform::PaintedPicture(AssetTextures& at, const AssetEntry& entry, int frame,
                                                        bool mul, double drawnScale) {
  double scale = artScale_;
  const bool large = std::max(entry.width, entry.height) * artScale_ > kAtlasLargest;
  // A small picture shown well above the art scale would be blown up blurred from the atlas:
  // it is painted at the size it is shown instead, beside its atlas copy for the usual size.
  const bool enlarged = !large && drawnScale > artScale_ * kEnlargedFrom;
  std::vector<Picture>& list = enlarged ? (mul ? at.enlargedMul : at.enlarged) : mul ? at.paintedMul : at.painted;
  const size_t frames = static_cast<size_t>(std::max(1, entry.frames));
  if (list.size() < frames) list.resize(frames);
  Picture& pic = list[frame - 1];
  if (large || enlarged) {
    // Painted again only to grow, so two sizes of one picture in a frame never take turns.
    const double stepped = std::max(kLeastScale, std::ceil(drawnScale / kScaleStep - 1e-9) * kScaleStep);
    scale = std::max(enlarged ? stepped : std::min(scale, stepped), pic.scale);
  }
  // A picture larger than the renderer allows is painted coarser rather than not at all.
  if (maxTextureW_ > 0) scale = std::min(scale, static_cast<double>(maxTextureW_) / std::max(1, entry.width));
  if (maxTextureH_ > 0) scale = std::min(scale, static_cast<double>(maxTextureH_) / std::max(1, entry.height));
  // A frame with nothing to show is remembered as such too, or it would be painted every draw.
  if ((pic.texture || pic.empty) && pic.scale == scale) {
    pic.drawn = presents_;
    return &pic;
  }
  if (pic.own) Retire(pic.texture);
  pic = Picture{};
  if (large) ReleaseUnusedPictures(kMakingRoomFrames);
  if (large && PaintsInBands(entry, scale)) {
    if (!PaintInBandsTo(pic, entry, frame, scale, mul)) return nullptr;
  } else {
    PaintAsset(canvas_, entry, frame, scale);
    if (!PlacePicture(pic, canvas_.pixels.data(), canvas_.width, canvas_.height, canvas_.width, mul,
                      large || enlarged)) {
      return nullptr;
    }
  }
  pic.scale = scale;
  pic.drawn = presents_;
  if (large) {
    // The canvas of a large picture would stay as large as it: let it go.
    canvas_ = PixelCanvas{};
    scratch_ = std::vector<uint32_t>{};
  }
  return &pic;
}

// Frees the large pictures that have not been drawn for a while.
void SdlPlatform::ReleaseUnusedPictures(uint32_t unusedFrames) {
  for (AssetTextures& at : assetTextures_) {
    for (auto* list : {&at.painted, &at.paintedMul, &at.enlarged, &at.enlargedMul}) {
      for (Picture& pic : *list) {
        if (pic.own && pic.texture && presents_ - pic.drawn > unusedFrames) {
          Destroy(pic.texture);
          pic = Picture{};
        }
      }
    }
  }
}

// A small picture's frame with each colour channel multiplied by the tint's share above 1, on an
// atlas page; nullptr when the entry already has its fill of such copies (a tint that keeps
// changing), which then brighten by a second, adding pass.
const SdlPlatform::Picture* SdlPlatform::BrightPicture(AssetTextures& at, const AssetEntry& entry, int frame,
                                                       const DrawTransform& t) {
  const float r = static_cast<float>(std::max(1.0, t.red)), gr = static_cast<float>(std::max(1.0, t.green)),
              b = static_cast<float>(std::max(1.0, t.blue));
  for (AssetTextures::Bright& copy : at.bright) {
    if (copy.frame == frame && copy.red == r && copy.green == gr && copy.blue == b) {
      return copy.picture.texture || copy.picture.empty ? &copy.picture : nullptr;
    }
  }
  if (at.bright.size() >= kBrightCopies) return nullptr;
  AssetTextures::Bright copy;
  copy.frame = frame;
  copy.red = r;
  copy.green = gr;
  copy.blue = b;
  PaintAsset(canvas_, entry, frame, artScale_);
  const auto scaled = [](uint32_t ch, float k) { return std::min<uint32_t>(255, static_cast<uint32_t>(ch * k + 0.5f)); };
  for (uint32_t& c : canvas_.pixels) {
    c = (c & 0xFF000000u) | (scaled((c >> 16) & 255, r) << 16) | (scaled((c >> 8) & 255, gr) << 8) | scaled(c & 255, b);
  }
  if (!PlacePicture(copy.picture, canvas_.pixels.data(), canvas_.width, canvas_.height, canvas_.width, false,
                    false)) {
    return nullptr;
  }
  copy.picture.scale = artScale_;
  at.bright.push_back(copy);
  return &at.bright.back().picture;
}

// Puts painted pixels where they are drawn from: a texture of their own for a large picture,
// else a free place on an atlas page, opening a page (or, with every page full, starting the
// atlas again) when none has room.
bool SdlPlatform::PlacePicture(Picture& pic, const uint32_t* argb, int w, int h, int pitchPixels, bool mul,
                               bool large) {
  if (w <= 0 || h <= 0) return false;
  pic.opaque = Opaque(argb, w, h, pitchPixels);
  const int across = atlasW_, down = atlasH_;
  if (large || w + 2 * kGutter > across || h + 2 * kGutter > down) {
    pic.texture = MakeTexture(argb, w, h, pitchPixels, mul);
    pic.own = true;
    if (frame_ && pic.texture) {
      // The software renderer lays a large picture on itself too, from a copy of its pixels.
      auto texels = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(w) * h);
      for (int y = 0; y < h; ++y) {
        const uint32_t* row = argb + static_cast<size_t>(y) * pitchPixels;
        uint32_t* out = texels->data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) out[x] = mul ? Premultiplied(row[x]) : row[x];
      }
      pic.pixels = SoftPixels{texels->data(), w, h, w};
      pic.keep = std::move(texels);
    }
    if (!pic.opaque && !mul) {
      SeeThrough through;
      through.Add(argb, w, h, pitchPixels, 0);
      OpaqueBand(through, w, h, pic.ox0, pic.oy0, pic.ox1, pic.oy1);
    }
    return pic.texture != nullptr;
  }
  // Only the part with something to show goes on the page, one pixel wider all round than the
  // last pixel that is not clear, so the filtered edge comes out as it would from the whole.
  int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(y) * pitchPixels;
    for (int x = 0; x < w; ++x) {
      if (row[x] >> 24) {
        bx0 = std::min(bx0, x);
        bx1 = std::max(bx1, x);
        by0 = std::min(by0, y);
        by1 = std::max(by1, y);
      }
    }
  }
  if (bx1 < 0) {
    pic.empty = true;
    return true;
  }
  bx0 = std::max(0, bx0 - 1);
  by0 = std::max(0, by0 - 1);
  bx1 = std::min(w - 1, bx1 + 1);
  by1 = std::min(h - 1, by1 + 1);
  const int partW = bx1 - bx0 + 1, partH = by1 - by0 + 1;
  const int cellW = partW + 2 * kGutter, cellH = partH + 2 * kGutter;
  // The first page with room for it, earlier pages first.
  AtlasPage* page = nullptr;
  int cellX = 0, cellY = 0;
  for (AtlasPage& p : atlas_) {
    if (p.skyline.Place(cellW, cellH, across, p.height, cellX, cellY)) {
      page = &p;
      break;
    }
  }
  if (!page) {
    // The first page is made whole; the ones after it a quarter as tall, as many as the scene
    // fills, up to the rows of kAtlasPages whole pages: a scene that spills a little past the
    // first page takes a little more room, not a second whole page.
    int rows = 0;
    for (const AtlasPage& p : atlas_) rows += p.height;
    int height = atlas_.empty() ? down : std::min(down, std::max(down / 4, cellH));
    if (rows + height > static_cast<int>(kAtlasPages) * down) {
      ResetAtlas();
      height = down;
    }
    AtlasPage fresh;
    fresh.height = height;
    fresh.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, across, height);
    if (!fresh.texture) {
      Trace(std::string("Atlas page creation failed: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(fresh.texture, renderQuality_ < 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    atlas_.push_back(fresh);
    page = &atlas_.back();
    if (!page->skyline.Place(cellW, cellH, across, page->height, cellX, cellY)) return false;
  }
  // The part with the pixels round it (the edge ones repeated past the picture's edge), as a
  // texture of the whole picture alone would be sampled; premultiplied for multiply drawing.
  gutter_.resize(static_cast<size_t>(cellW) * cellH);
  for (int y = 0; y < cellH; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(std::clamp(by0 + y - kGutter, 0, h - 1)) * pitchPixels;
    uint32_t* out = gutter_.data() + static_cast<size_t>(y) * cellW;
    for (int x = 0; x < cellW; ++x) {
      const uint32_t c = row[std::clamp(bx0 + x - kGutter, 0, w - 1)];
      out[x] = mul ? Premultiplied(c) : c;
    }
  }
  const SDL_Rect at{cellX, cellY, cellW, cellH};
  SDL_UpdateTexture(page->texture, &at, gutter_.data(), cellW * 4);
  if (frame_) {
    const int pitch = PagePitch(across);
    if (page->pixels.empty()) page->pixels.assign(static_cast<size_t>(pitch) * page->height, 0);
    for (int y = 0; y < cellH; ++y) {
      std::copy_n(gutter_.begin() + static_cast<size_t>(y) * cellW, cellW,
                  page->pixels.begin() + static_cast<size_t>(at.y + y) * pitch + at.x);
    }
  }
  pic.texture = page->texture;
  pic.u0 = static_cast<float>(at.x + kGutter) / across;
  pic.v0 = static_cast<float>(at.y + kGutter) / page->height;
  pic.u1 = static_cast<float>(at.x + kGutter + partW) / across;
  pic.v1 = static_cast<float>(at.y + kGutter + partH) / page->height;
  pic.x0 = static_cast<float>(bx0) / w;
  pic.y0 = static_cast<float>(by0) / h;
  pic.x1 = static_cast<float>(bx1 + 1) / w;
  pic.y1 = static_cast<float>(by1 + 1) / h;
  return true;
}

// Empties the atlas: every picture on its pages is painted again when next drawn.
void SdlPlatform::ResetAtlas() {
  Flush();  // the run under way is on a page
  for (AssetTextures& at : assetTextures_) {
    for (auto* list : {&at.painted, &at.paintedMul, &at.enlarged, &at.enlargedMul}) {
      for (Picture& pic : *list) {
        if (!pic.own) pic = Picture{};
      }
    }
    at.bright.clear();
  }
  for (AtlasPage& page : atlas_) Retire(page.texture);
  atlas_.clear();
}

// The entry's picture file as a texture, loaded on first use.
SDL_Texture* SdlPlatform::FileTexture(AssetTextures& at, bool mul) {
  SDL_Texture*& tex = mul ? at.fileMul : at.file;
  if (tex) return tex;
  SDL_Surface* loaded = imgStarted_ ? IMG_Load(at.filePath.c_str()) : nullptr;
  SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (argb) {
    tex = MakeTexture(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4, mul);
    at.fileWidth = argb->w;
    at.fileHeight = argb->h;
  }
  if (!tex) {
    // An unreadable file gives way to the generated picture.
    Trace("Picture " + at.filePath + " could not be loaded: " + IMG_GetError());
    at.filePath.clear();
  }
  if (argb) SDL_FreeSurface(argb);
  if (loaded) SDL_FreeSurface(loaded);
  return tex;
}

// A static texture of 0xAARRGGBB pixels; premultiplied ones serve multiply drawing.
SDL_Texture* SdlPlatform::MakeTexture(const uint32_t* argb, int w, int h, int pitchPixels, bool premultiply) {
  SDL_Texture* tex = NewTexture(w, h);
  if (tex) UploadRows(tex, argb, w, 0, h, pitchPixels, premultiply);
  return tex;
}

// An empty static texture of w x h pixels, filtered as the render quality asks.
SDL_Texture* SdlPlatform::NewTexture(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    Trace(std::string("Texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(tex, renderQuality_ < 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return tex;
}

// Puts `rows` rows of pixels into a texture from row `first` on; premultiplied for multiply drawing.
void SdlPlatform::UploadRows(SDL_Texture* tex, const uint32_t* argb, int w, int first, int rows, int pitchPixels,
                             bool premultiply) {
  if (!premultiply) {
    const SDL_Rect at{0, first, w, rows};
    SDL_UpdateTexture(tex, &at, argb, pitchPixels * 4);
    return;
  }
  // A band of rows at a time, so a large picture never has a premultiplied copy of its own.
  constexpr int kUploadRows = 32;
  scratch_.resize(static_cast<size_t>(w) * std::min(rows, kUploadRows));
  for (int y0 = 0; y0 < rows; y0 += kUploadRows) {
    const int n = std::min(kUploadRows, rows - y0);
    for (int y = 0; y < n; ++y) {
      const uint32_t* row = argb + static_cast<size_t>(y0 + y) * pitchPixels;
      uint32_t* out = scratch_.data() + static_cast<size_t>(y) * w;
      for (int x = 0; x < w; ++x) out[x] = Premultiplied(row[x]);
    }
    const SDL_Rect band{0, first + y0, w, n};
    SDL_UpdateTexture(tex, &band, scratch_.data(), w * 4);
  }
}

// A large picture painted a band of rows at a time straight into a texture of its own, so its
// whole pixels never sit beside the texture; the software renderer keeps a copy of them as it
// does of every large picture.
bool SdlPlatform::PaintInBandsTo(Picture& pic, const AssetEntry& entry, int frame, double scale, bool mul) {
  const int w = std::max(1, static_cast<int>(std::ceil(entry.width * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(entry.height * scale)));
  pic.texture = NewTexture(w, h);
  if (!pic.texture) return false;
  pic.own = true;
  std::shared_ptr<std::vector<uint32_t>> texels;
  if (frame_) texels = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(w) * h);
  SeeThrough through;
  PaintInBands(canvas_, entry, frame, scale, kBandRows, [&](const PixelCanvas& c, int top, int rows) {
    const uint32_t* argb = c.Row(top);
    UploadRows(pic.texture, argb, w, top, rows, w, mul);
    through.Add(argb, w, rows, w, top);
    if (texels) {
      uint32_t* out = texels->data() + static_cast<size_t>(top) * w;
      for (size_t i = 0; i < static_cast<size_t>(w) * rows; ++i) out[i] = mul ? Premultiplied(argb[i]) : argb[i];
    }
  });
  pic.opaque = through.x1 < 0;
  if (!pic.opaque && !mul) OpaqueBand(through, w, h, pic.ox0, pic.oy0, pic.ox1, pic.oy1);
  if (texels) {
    pic.pixels = SoftPixels{texels->data(), w, h, w};
    pic.keep = std::move(texels);
  }
  return true;
}

// A face at a pixel size, opened once and kept; a missing font file gives way to the fallback.
TTF_Font* SdlPlatform::GetFont(int font, int pixels, bool bold) {
  std::string problem;
  TTF_Font* f = textMetrics_.Face(font, pixels, bold, &problem);
  if (!problem.empty()) Trace(problem);
  return f;
}

// The width of a text in stage pixels at a size, by the faces it is drawn in.
double SdlPlatform::TextWidth(int font, double size, bool bold, const std::string& text) {
  std::string problem;
  const double w = textMetrics_.Width(font, size, bold, text, &problem);
  if (!problem.empty()) Trace(problem);
  return w;
}

// Frees every picture texture; they are made again on next use.
void SdlPlatform::FreeAssetTextures() {
  Flush();
  // No frame drawn with them is drawn again.
  runs_.clear();
  DestroyRetired();
  for (AssetTextures& at : assetTextures_) {
    Destroy(at.file);
    Destroy(at.fileMul);
    for (auto* list : {&at.painted, &at.paintedMul, &at.enlarged, &at.enlargedMul}) {
      for (Picture& pic : *list) {
        if (pic.own) Destroy(pic.texture);
      }
    }
  }
  assetTextures_.clear();
  for (AtlasPage& page : atlas_) Destroy(page.texture);
  atlas_.clear();
}

// Frees every text texture.
void SdlPlatform::FreeTextTextures() {
  for (TextTexture& tt : textTextures_) Destroy(tt.texture);
  textTextures_.clear();
}

