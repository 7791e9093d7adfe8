// What is on screen, as plain data. Game code writes it; a backend draws it after each frame and
// tests read it. Objects are integer handles; handle 0 is "none" and every routine accepts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AssetCatalogue;

enum class DisplayKind : uint8_t { None = 0, Sprite, Clip, Bitmap, Text };
// Screen lightens what lies under it (flames); difference lays on how far the picture's colour is
// from what lies under it (smoke).
enum class BlendMode : uint8_t { Normal = 0, Multiply, Screen, Difference };

struct DisplayList {
  // Parallel tables indexed by handle; slot 0 is never used.
  std::vector<DisplayKind> kind;
  std::vector<int> asset;          // catalogue index, -1 for text and plain shapes
  std::vector<int> parent;         // 0 for top-level objects
  std::vector<std::vector<int>> children;  // child parts in drawing order
  std::vector<double> x, y;        // position (a child's is relative to its parent)
  std::vector<double> rotation;    // degrees, clockwise
  std::vector<double> scaleX, scaleY;  // a negative scale mirrors
  std::vector<double> alpha;       // 0..1
  std::vector<double> red, green, blue;  // tint multipliers, 1 = as drawn
  std::vector<BlendMode> blend;
  std::vector<uint8_t> visible;
  std::vector<int> frame;          // frame of a clip, 1-based
  // A stage rectangle the object and its child parts are cut to, when `clipped` is set.
  std::vector<uint8_t> clipped;
  std::vector<double> clipX0, clipY0, clipX1, clipY1;
  // Text fields.
  std::vector<std::string> text;
  std::vector<int> font;           // 0 = comic, 1 = digital
  std::vector<double> textSize;    // stage pixels
  std::vector<uint8_t> bold;
  std::vector<uint8_t> centred;
  std::vector<uint32_t> colour;    // 24-bit colour of a text
  // Bumped whenever a handle is reused or a text changes, so a backend can keep caches.
  std::vector<uint32_t> version;

  std::vector<int> order;          // top-level handles, bottom to top
  std::vector<int> freeHandles;
  uint32_t serial = 0;
  int live = 0;
};

// Makes an empty list with room for `capacity` objects before any growth.
void InitDisplayList(DisplayList& d, int capacity);
// Whether `h` names a live object; the draw and the game ask it of every object every frame.
inline bool ValidHandle(const DisplayList& d, int h) {
  return h > 0 && h < static_cast<int>(d.kind.size()) && d.kind[h] != DisplayKind::None;
}

// Adds an object of catalogue entry `assetIndex` (its child parts too) on top of the display.
int DisplayAdd(DisplayList& d, const AssetCatalogue& cat, int assetIndex);
// Adds a text field on top of the display.
int DisplayAddText(DisplayList& d);
// Removes an object and its child parts.
void DisplayRemove(DisplayList& d, int h);
void DisplaySetText(DisplayList& d, int h, const std::string& text);
// Cuts the object and its child parts to the stage rectangle (x0, y0)..(x1, y1), in stage pixels.
void DisplaySetClip(DisplayList& d, int h, double x0, double y0, double x1, double y1);
// The child part of `h` named `part`, 0 when it has none.
int DisplayChild(const DisplayList& d, const AssetCatalogue& cat, int h, const std::string& part);

// Stacking order of top-level objects: 0 is the bottom.
int DisplayStackIndex(const DisplayList& d, int h);
void DisplaySetStackIndex(DisplayList& d, int h, int index);
void DisplayToFront(DisplayList& d, int h);

// The concatenated transform of an object, as a backend draws it.
struct DrawTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
  double alpha = 1, red = 1, green = 1, blue = 1;
  bool visible = true;
};
DrawTransform DisplayWorldTransform(const DisplayList& d, int h);
