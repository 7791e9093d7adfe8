// Strips for looking at: frames cut out of the drawn stage round a point, laid side by side in
// rows and written as one picture.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

// One cut-out frame: `w` x `h` pixels, 0xAARRGGBB.
struct StripCut {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

// The stage as last drawn, cut `w` x `h` round x `cx`, with `below` pixels under the line `floorY`.
// Outside the stage the cut is black.
inline StripCut CutStage(SdlPlatform& platform, int cx, int floorY, int w, int h, int below) {
  StripCut cut{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFF000000u)};
  std::vector<uint32_t> px;
  int sw = 0, sh = 0;
  if (!platform.ReadStagePixels(px, sw, sh)) return cut;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = cx - w / 2 + x, sy = floorY - (h - below) + y;
      if (sx >= 0 && sx < sw && sy >= 0 && sy < sh) cut.px[static_cast<size_t>(y) * w + x] = px[static_cast<size_t>(sy) * sw + sx];
    }
  }
  return cut;
}

// Writes rows of cuts as one picture, `shown` frames a row spread evenly over each row's run.
inline bool SaveStrip(const std::vector<std::vector<StripCut>>& rows, int shown, const std::string& path) {
  int cw = 0, ch = 0;
  for (const auto& run : rows) {
    if (!run.empty()) cw = run[0].w, ch = run[0].h;
  }
  if (cw == 0 || shown < 1) return false;
  const int w = cw * shown, h = ch * static_cast<int>(rows.size());
  std::vector<uint32_t> sheet(static_cast<size_t>(w) * h, 0xFF202020u);
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& run = rows[r];
    for (int k = 0; k < shown && !run.empty(); ++k) {
      const size_t pick = run.size() == 1 || shown == 1 ? 0 : k * (run.size() - 1) / (shown - 1);
      const StripCut& cut = run[pick];
      for (int y = 0; y < ch && y < cut.h; ++y) {
        for (int x = 1; x < cw && x < cut.w; ++x) {
          sheet[(r * ch + y) * w + k * cw + x] = cut.px[static_cast<size_t>(y) * cut.w + x];
        }
      }
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}
