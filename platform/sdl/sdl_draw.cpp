// Drawing the display list: pictures painted or loaded on first use, texts rendered when they
// change, every object a textured quad through its concatenated transform.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/file_io.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// Design units across and down the stage the art is drawn for.
constexpr double kDesignW = 600, kDesignH = 400;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// A colour multiplier as a vertex colour channel.
Uint8 Channel(double m) { return static_cast<Uint8>(std::lround(std::clamp(m, 0.0, 1.0) * 255)); }

// Frees a texture and forgets it.
void Destroy(SDL_Texture*& tex) {
  if (tex) SDL_DestroyTexture(tex);
  tex = nullptr;
}

// Frees a list of textures and empties it.
void DestroyAll(std::vector<SDL_Texture*>& list) {
  for (SDL_Texture*& tex : list) Destroy(tex);
  list.clear();
}

}  // namespace

// Draws the display list into the stage and shows the stage in the window.
void SdlPlatform::Present(const DisplayList& d, const AssetCatalogue& cat) {
  catalogue_ = &cat;
  if (!ok_) return;
  int outW = stageW_, outH = stageH_;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const Fit fit = FitStage(outW, outH);
  bool highRes = HighResActive();
  if (highRes && (!outputTarget_ || outputTargetW_ != outW || outputTargetH_ != outH)) {
    if (outputTarget_) SDL_DestroyTexture(outputTarget_);
    outputTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      outW, outH);
    outputTargetW_ = outW;
    outputTargetH_ = outH;
    if (outputTarget_) SDL_SetTextureBlendMode(outputTarget_, SDL_BLENDMODE_NONE);
  }
  // Without a monitor-sized target the stage-sized one still shows the game.
  if (!outputTarget_) highRes = false;
  SDL_Texture* target = highRes ? outputTarget_ : stageTarget_;
  view_ = highRes ? fit : Fit{};
  textScale_ = highRes ? std::max(fit.sx, fit.sy) : 1.0;
  // Art is painted at the size it is shown, so a change of size repaints it.
  const double art = std::max(1.0, std::max(stageW_ / kDesignW, stageH_ / kDesignH) * textScale_);
  if (art != artScale_) {
    FreeAssetTextures();
    artScale_ = art;
  }

  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (highRes) {
    // What falls outside the stage stays hidden, as it does on the stage-sized target.
    const int x0 = std::max(0, static_cast<int>(std::floor(fit.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(fit.y)));
    const int x1 = std::min(outW, static_cast<int>(std::ceil(fit.x + stageW_ * fit.sx)));
    const int y1 = std::min(outH, static_cast<int>(std::ceil(fit.y + stageH_ * fit.sy)));
    const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  drawCalls_ = 0;
  for (int h : d.order) DrawObject(d, cat, h);
  if (highRes) SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  lastTarget_ = target;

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

// Draws one object, then its child parts on top of it in their order.
void SdlPlatform::DrawObject(const DisplayList& d, const AssetCatalogue& cat, int h) {
  if (!ValidHandle(d, h) || !d.visible[h] || d.alpha[h] <= 0) return;
  if (d.kind[h] == DisplayKind::Text) {
    DrawText(d, h);
  } else if (d.asset[h] >= 0 && d.asset[h] < static_cast<int>(cat.entries.size())) {
    DrawImage(d, cat, h);
  }
  for (int child : d.children[h]) DrawObject(d, cat, child);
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
  const bool mul = d.blend[h] == BlendMode::Multiply;
  AssetTextures& at = EntryTextures(cat, index);
  SDL_Texture* tex = nullptr;
  float u0 = 0, u1 = 1;
  if (!at.filePath.empty()) {
    tex = FileTexture(at, mul);
    if (tex && frames > 1 && entry.height > 0) {
      // A clip's file holds its frames side by side, each as wide as the entry at the file's scale.
      const double cell = entry.width * (static_cast<double>(at.fileHeight) / entry.height);
      u0 = static_cast<float>(std::min(1.0, (frame - 1) * cell / at.fileWidth));
      u1 = static_cast<float>(std::min(1.0, frame * cell / at.fileWidth));
    }
  }
  if (!tex) tex = PaintedTexture(at, entry, frame, mul);
  if (tex) DrawQuad(tex, mul, -entry.originX, -entry.originY, entry.width, entry.height, u0, u1, t);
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
    Destroy(tt.texture);
    tt = TextTexture{};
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
          SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
      }
    }
  }
  if (!tt.texture) return;
  const double w = tt.width / textScale_, ht = tt.height / textScale_;
  DrawQuad(tt.texture, mul, d.centred[h] ? -w / 2 : 0, -ht / 2, w, ht, 0, 1, t);
}

// Draws a texture over the local rectangle (x0, y0, w, h) through a transform, tinted.
void SdlPlatform::DrawQuad(SDL_Texture* tex, bool multiply, double x0, double y0, double w, double h,
                           float u0, float u1, const DrawTransform& t) {
  const double alpha = std::clamp(t.alpha, 0.0, 1.0);
  if (alpha <= 0) return;
  const double xs[4] = {x0, x0 + w, x0 + w, x0};
  const double ys[4] = {y0, y0, y0 + h, y0 + h};
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {0, 0, 1, 1};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const double wx = t.a * xs[i] + t.c * ys[i] + t.tx;
    const double wy = t.b * xs[i] + t.d * ys[i] + t.ty;
    v[i].position = SDL_FPoint{static_cast<float>(wx * view_.sx + view_.x),
                               static_cast<float>(wy * view_.sy + view_.y)};
    v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
  }
  // SDL's software renderer redraws an upright quad as a rectangle copy, which cannot turn the
  // picture a quarter and mirror it at once; triangles sent one by one are never merged so.
  const bool transposed = std::abs(t.a * w * view_.sx) < 1e-3 && std::abs(t.d * h * view_.sy) < 1e-3;
  const auto draw = [&](SDL_BlendMode mode, double r, double g, double b, double a) {
    const SDL_Color c{Channel(r), Channel(g), Channel(b), Channel(a)};
    for (SDL_Vertex& vert : v) vert.color = c;
    SDL_SetTextureBlendMode(tex, mode);
    if (transposed) {
      SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices, 3);
      SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices + 3, 3);
      drawCalls_ += 2;
    } else {
      SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices, 6);
      ++drawCalls_;
    }
  };
  if (multiply) {
    // MUL takes the source colour unweighted by its alpha: the texture is premultiplied, and so
    // is the vertex colour, so a faint overlay only faintly darkens.
    draw(SDL_BLENDMODE_MUL, t.red * alpha, t.green * alpha, t.blue * alpha, alpha);
    return;
  }
  draw(SDL_BLENDMODE_BLEND, t.red, t.green, t.blue, alpha);
  // Vertex colours cannot exceed 1: the excess of a brightening tint is added on top.
  if (t.red > 1 || t.green > 1 || t.blue > 1) {
    draw(SDL_BLENDMODE_ADD, t.red - 1, t.green - 1, t.blue - 1, alpha);
  }
}

// The texture slot of a catalogue entry, emptied when the entry is no longer what it was made from.
SdlPlatform::AssetTextures& SdlPlatform::EntryTextures(const AssetCatalogue& cat, int index) {
  if (assetTextures_.size() < cat.entries.size()) assetTextures_.resize(cat.entries.size());
  AssetTextures& at = assetTextures_[index];
  const AssetEntry& e = cat.entries[index];
  if (at.draw != e.draw || at.width != e.width || at.height != e.height || at.frames != e.frames ||
      at.param != e.param) {
    Destroy(at.file);
    Destroy(at.fileMul);
    DestroyAll(at.painted);
    DestroyAll(at.paintedMul);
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

// One frame of an entry painted from its recipe at the art scale.
SDL_Texture* SdlPlatform::PaintedTexture(AssetTextures& at, const AssetEntry& entry, int frame, bool mul) {
  std::vector<SDL_Texture*>& list = mul ? at.paintedMul : at.painted;
  const size_t frames = static_cast<size_t>(std::max(1, entry.frames));
  if (list.size() < frames) list.resize(frames, nullptr);
  SDL_Texture*& tex = list[frame - 1];
  if (tex) return tex;
  double scale = artScale_;
  // A picture larger than the renderer allows is painted coarser rather than not at all.
  if (maxTextureW_ > 0) scale = std::min(scale, static_cast<double>(maxTextureW_) / std::max(1, entry.width));
  if (maxTextureH_ > 0) scale = std::min(scale, static_cast<double>(maxTextureH_) / std::max(1, entry.height));
  PaintAsset(canvas_, entry, frame, scale);
  tex = MakeTexture(canvas_.pixels.data(), canvas_.width, canvas_.height, canvas_.width, mul);
  return tex;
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
  if (w <= 0 || h <= 0) return nullptr;
  const uint32_t* src = argb;
  int pitch = pitchPixels;
  if (premultiply) {
    scratch_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint32_t c = argb[static_cast<size_t>(y) * pitchPixels + x];
        const uint32_t a = c >> 24;
        const auto pm = [a](uint32_t ch) { return (ch * a + 127) / 255; };
        scratch_[static_cast<size_t>(y) * w + x] =
            (a << 24) | (pm((c >> 16) & 255) << 16) | (pm((c >> 8) & 255) << 8) | pm(c & 255);
      }
    }
    src = scratch_.data();
    pitch = w;
  }
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    Trace(std::string("Texture creation failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, src, pitch * 4);
  SDL_SetTextureScaleMode(tex, renderQuality_ < 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return tex;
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
  for (AssetTextures& at : assetTextures_) {
    Destroy(at.file);
    Destroy(at.fileMul);
    DestroyAll(at.painted);
    DestroyAll(at.paintedMul);
  }
  assetTextures_.clear();
}

// Frees every text texture.
void SdlPlatform::FreeTextTextures() {
  for (TextTexture& tt : textTextures_) Destroy(tt.texture);
  textTextures_.clear();
}
