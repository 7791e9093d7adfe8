/*
 * Keeps the catalogue of named assets and runs their recipes to make pixels or samples. An entry
 * is built, registered under its name and later found by index; painting sizes and clears a canvas
 * before the recipe draws on it. Bad scales, frames and bands are pulled into range, not refused.
 */
#include "platform/assets.h"

#include <algorithm>
#include <cmath>

AssetEntry PictureAsset(const std::string& name, AssetKind kind, int frames, int width, int height,
                        double originX, double originY, DrawRecipe draw) {
  AssetEntry e;
  e.name = name;
  e.kind = kind;
  e.frames = frames;
  e.width = width;
  e.height = height;
  e.originX = originX;
  e.originY = originY;
  e.draw = draw;
  return e;
}

int RegisterAsset(AssetCatalogue& cat, const AssetEntry& entry) {
  auto it = cat.index.find(entry.name);
  if (it != cat.index.end()) {
    // Replaced in place, so an index handed out earlier now leads to the new entry.
    cat.entries[it->second] = entry;
    return it->second;
  }
  const int i = static_cast<int>(cat.entries.size());
  cat.entries.push_back(entry);
  cat.index.emplace(entry.name, i);
  return i;
}

int FindAsset(const AssetCatalogue& cat, const std::string& name) {
  auto it = cat.index.find(name);
  return it == cat.index.end() ? -1 : it->second;
}

void PrepareCanvas(PixelCanvas& canvas, const AssetEntry& entry, double scale) {
  canvas.scale = scale > 0 ? scale : 1;
  // Rounds up so no part is cut off: 10 units at scale 0.25 give 3 pixels.
  canvas.width = std::max(1, static_cast<int>(std::ceil(entry.width * canvas.scale)));
  canvas.height = std::max(1, static_cast<int>(std::ceil(entry.height * canvas.scale)));
  canvas.top = 0;
  canvas.rows = -1;
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height, 0);
}

void PaintAsset(PixelCanvas& canvas, const AssetEntry& entry, int frame, double scale) {
  PrepareCanvas(canvas, entry, scale);
  if (entry.draw) entry.draw(canvas, entry, std::clamp(frame, 1, std::max(1, entry.frames)));
}

void PaintAssetBand(PixelCanvas& canvas, const AssetEntry& entry, int frame, double scale, int top, int rows) {
  canvas.scale = scale > 0 ? scale : 1;
  canvas.width = std::max(1, static_cast<int>(std::ceil(entry.width * canvas.scale)));
  canvas.height = std::max(1, static_cast<int>(std::ceil(entry.height * canvas.scale)));
  canvas.top = std::clamp(top, 0, canvas.height - 1);
  // Depends on top being clamped first: in a picture 300 rows high, 128 rows from 256 become 44.
  canvas.rows = std::clamp(rows, 1, canvas.height - canvas.top);
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.rows), 0);
  if (entry.draw) entry.draw(canvas, entry, std::clamp(frame, 1, std::max(1, entry.frames)));
}

bool PaintsInBands(const AssetEntry& entry, double scale) {
  const double s = scale > 0 ? scale : 1;
  // Both limits must be met, so a small picture scaled up does not count. 600 by 400 units
  // qualifies at scale 3 but not at 2.
  return static_cast<long long>(entry.width) * entry.height >= kBandedUnits &&
         std::ceil(entry.width * s) * std::ceil(entry.height * s) >= static_cast<double>(kBandedPixels);
}

void SynthesiseAsset(SoundBuffer& sound, const AssetEntry& entry) {
  sound.rate = 22050;
  sound.samples.clear();
  if (entry.synth) entry.synth(sound, entry);
  // Also covers a recipe that produced nothing; at 22050 this gives 2205 silent samples.
  if (sound.samples.empty()) sound.samples.assign(sound.rate / 10, 0.0f);
}
