// The asset catalogue: every picture, sound and font the game uses, by the name the code uses.
// We ship no original art or sound, so every entry carries a recipe that generates its own;
// a file of the same name under assets/ replaces it (the backend decides which it uses).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

enum class AssetKind : uint8_t { Bitmap, Clip, Sound, Font };

struct PixelCanvas;
struct SoundBuffer;
struct AssetEntry;

// Paints frame `frame` (1-based) of an entry into a canvas sized from the entry.
using DrawRecipe = void (*)(PixelCanvas& canvas, const AssetEntry& entry, int frame);
// Synthesises a sound into a buffer.
using SoundRecipe = void (*)(SoundBuffer& sound, const AssetEntry& entry);

struct AssetPart {
  std::string name;   // the name code asks for (`Mouth`)
  std::string asset;  // the catalogue entry drawn for it
  double x = 0, y = 0;
};

struct AssetEntry {
  std::string name;
  AssetKind kind = AssetKind::Bitmap;
  int frames = 1;
  double originX = 0, originY = 0;  // registration point, in asset units
  int width = 1, height = 1;        // asset units
  std::vector<AssetPart> parts;
  DrawRecipe draw = nullptr;
  SoundRecipe synth = nullptr;
  std::array<int, 8> param{};       // recipe parameters (variant, colours, lengths)
  std::string file;                 // override file under assets/ (or a font path)
};

struct AssetCatalogue {
  std::vector<AssetEntry> entries;
  std::unordered_map<std::string, int> index;
};

// A picture entry: a bitmap or a clip of `frames` frames painted by `draw`, with its size and
// registration point in asset units.
AssetEntry PictureAsset(const std::string& name, AssetKind kind, int frames, int width, int height,
                        double originX, double originY, DrawRecipe draw);

// Adds (or replaces) an entry; returns its index.
int RegisterAsset(AssetCatalogue& cat, const AssetEntry& entry);
// Index of a named entry, -1 when there is none.
int FindAsset(const AssetCatalogue& cat, const std::string& name);

// An RGBA picture that recipes paint into. Coordinates are asset units; `scale` pixels per unit.
// A canvas may hold a band of the picture's rows only, `rows` of them from row `top`: a large
// picture is painted a band at a time, so its whole pixels never sit beside its texture. Recipes
// paint the whole picture as ever; what falls outside the band is left off.
struct PixelCanvas {
  int width = 0, height = 0;  // pixels of the whole picture
  double scale = 1;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, not premultiplied: the band's rows
  int top = 0;    // the picture row the band starts at
  int rows = -1;  // the rows of the band; below 0, every row of the picture

  int End() const { return rows < 0 ? height : top + rows; }  // the row past the band
  int Rows() const { return End() - top; }
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y - top) * static_cast<size_t>(width); }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y - top) * static_cast<size_t>(width); }
};

// A mono sound at `rate` samples per second, samples in -1..1.
struct SoundBuffer {
  int rate = 22050;
  std::vector<float> samples;
};

// Makes the canvas for one frame of an entry at `scale` pixels per unit.
void PrepareCanvas(PixelCanvas& canvas, const AssetEntry& entry, double scale);
// Paints one frame of an entry (transparent when it has no recipe).
void PaintAsset(PixelCanvas& canvas, const AssetEntry& entry, int frame, double scale);
// Paints rows [top, top + rows) of one frame of an entry, clipped to the picture, into a canvas
// that holds those rows alone.
void PaintAssetBand(PixelCanvas& canvas, const AssetEntry& entry, int frame, double scale, int top, int rows);

// Pictures this large (asset units, at least a stage's worth, and pixels) are painted a band of
// rows at a time: the backgrounds and title pictures, whose recipes paint each band as the whole
// picture would have it.
constexpr int kBandedUnits = 600 * 400;
constexpr long kBandedPixels = 1L << 20;
constexpr int kBandRows = 128;
// Whether a frame of `entry` at `scale` is painted in bands.
bool PaintsInBands(const AssetEntry& entry, double scale);
// Paints one frame a band of `bandRows` rows at a time into `canvas`, handing each band to
// `take(canvas, top, rows)` once it is painted: the canvas then holds rows [top, top + rows).
template <typename Take>
void PaintInBands(PixelCanvas& canvas, const AssetEntry& entry, int frame, double scale, int bandRows, Take take) {
  const double s = scale > 0 ? scale : 1;
  const int height = std::max(1, static_cast<int>(std::ceil(entry.height * s)));
  bandRows = std::max(1, bandRows);
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    PaintAssetBand(canvas, entry, frame, s, top, rows);
    take(static_cast<const PixelCanvas&>(canvas), top, rows);
  }
}
// Synthesises an entry's sound (silence of a tenth of a second when it has no recipe).
void SynthesiseAsset(SoundBuffer& sound, const AssetEntry& entry);
