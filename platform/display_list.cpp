/*
 * Holds the display as parallel arrays in which an integer handle is the index into each table.
 * Handles come from a free list, or from growing all the tables by one slot, and go back to that
 * list on removal. Top-level objects stand in the stacking order, while child parts hang from
 * their parent's child list and carry the parent's handle. Positions stay local to the parent;
 * world transforms are worked out on demand by walking up the parent chain.
 */
#include "platform/display_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

// Lengthens all the tables by one slot so that they stay equally long. ValidHandle checks a handle
// against the length of kind alone, so a table left out here would be read past its end.
void Grow(DisplayList& d) {
  d.kind.emplace_back();
  d.asset.push_back(-1);
  d.parent.push_back(0);
  d.children.emplace_back();
  d.x.push_back(0);
  d.y.push_back(0);
  d.rotation.push_back(0);
  d.scaleX.push_back(1);
  d.scaleY.push_back(1);
  d.alpha.push_back(1);
  d.red.push_back(1);
  d.green.push_back(1);
  d.blue.push_back(1);
  d.blend.push_back(BlendMode::Normal);
  d.visible.push_back(1);
  d.frame.push_back(1);
  d.clipped.push_back(0);
  d.clipX0.push_back(0);
  d.clipY0.push_back(0);
  d.clipX1.push_back(0);
  d.clipY1.push_back(0);
  d.text.emplace_back();
  d.font.push_back(0);
  d.textSize.push_back(12);
  d.bold.push_back(0);
  d.centred.push_back(0);
  d.colour.push_back(0xFFFFFF);
  d.version.push_back(0);
}

// Takes a free handle and resets every field of it to the defaults.
int Allocate(DisplayList& d, DisplayKind kind, int asset, int parent) {
  int h;
  if (!d.freeHandles.empty()) {
    h = d.freeHandles.back();
    d.freeHandles.pop_back();
  } else {
    Grow(d);
    h = static_cast<int>(d.kind.size()) - 1;
  }
  d.kind[h] = kind;
  d.asset[h] = asset;
  d.parent[h] = parent;
  d.children[h].clear();
  d.x[h] = d.y[h] = d.rotation[h] = 0;
  d.scaleX[h] = d.scaleY[h] = d.alpha[h] = 1;
  d.red[h] = d.green[h] = d.blue[h] = 1;
  d.blend[h] = BlendMode::Normal;
  d.visible[h] = 1;
  d.frame[h] = 1;
  // The four clip bounds keep the values of the handle's former object; they mean nothing until
  // DisplaySetClip writes them and sets this flag.
  d.clipped[h] = 0;
  d.text[h].clear();
  d.font[h] = 0;
  d.textSize[h] = 12;
  d.bold[h] = d.centred[h] = 0;
  d.colour[h] = 0xFFFFFF;
  // The serial is shared by all handles, so a reused slot gets a number its former object did not
  // have, and a cache keyed on handle and version sees the change.
  d.version[h] = ++d.serial;
  ++d.live;
  return h;
}

// An index outside the catalogue still yields an object: a Sprite with asset -1 and no parts.
// Parts are expanded at depths 0 to 3, so an entry naming itself once gives a chain of five
// objects, the last one childless.
int AddObject(DisplayList& d, const AssetCatalogue& cat, int assetIndex, int parent, int depth) {
  const bool known = assetIndex >= 0 && assetIndex < static_cast<int>(cat.entries.size());
  DisplayKind kind = DisplayKind::Sprite;
  if (known) kind = cat.entries[assetIndex].kind == AssetKind::Clip ? DisplayKind::Clip : DisplayKind::Bitmap;
  const int h = Allocate(d, kind, known ? assetIndex : -1, parent);
  // A part list that names its own entry again would never end: parts nest a few levels at most.
  if (known && depth < 4) {
    for (const AssetPart& part : cat.entries[assetIndex].parts) {
      // The recursive call may grow the tables and move their storage, so d is indexed afresh
      // afterwards; a reference into d taken before the call could dangle.
      const int child = AddObject(d, cat, FindAsset(cat, part.asset), h, depth + 1);
      d.x[child] = part.x;
      d.y[child] = part.y;
      d.children[h].push_back(child);
    }
  }
  return h;
}

// Releases children before their parent. An object 5 with one child 6 pushes 6, then 5, so the
// next Allocate hands out 5. The caller must first unlink h from its parent or from the stacking
// order, as DisplayRemove does.
void Free(DisplayList& d, int h) {
  for (int child : d.children[h]) Free(d, child);
  d.children[h].clear();
  d.kind[h] = DisplayKind::None;
  d.parent[h] = 0;
  d.freeHandles.push_back(h);
  --d.live;
}

}  // namespace

void InitDisplayList(DisplayList& d, int capacity) {
  d = DisplayList{};
  d.freeHandles.reserve(capacity);
  d.order.reserve(capacity);
  // The slot has kind None, so ValidHandle rejects it, and the first real object gets handle 1.
  Grow(d);  // handle 0 is "none"
}

int DisplayAdd(DisplayList& d, const AssetCatalogue& cat, int assetIndex) {
  if (d.kind.empty()) InitDisplayList(d, 256);
  const int h = AddObject(d, cat, assetIndex, 0, 0);
  d.order.push_back(h);
  return h;
}

int DisplayAddText(DisplayList& d) {
  if (d.kind.empty()) InitDisplayList(d, 256);
  const int h = Allocate(d, DisplayKind::Text, -1, 0);
  d.order.push_back(h);
  return h;
}

void DisplayRemove(DisplayList& d, int h) {
  if (!ValidHandle(d, h)) return;
  const int p = d.parent[h];
  if (p == 0) {
    auto it = std::find(d.order.begin(), d.order.end(), h);
    if (it != d.order.end()) d.order.erase(it);
  } else {
    auto& siblings = d.children[p];
    siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
  }
  Free(d, h);
}

void DisplaySetText(DisplayList& d, int h, const std::string& text) {
  if (!ValidHandle(d, h) || d.text[h] == text) return;
  d.text[h] = text;
  d.version[h] = ++d.serial;
}

void DisplaySetClip(DisplayList& d, int h, double x0, double y0, double x1, double y1) {
  if (!ValidHandle(d, h)) return;
  d.clipped[h] = 1;
  d.clipX0[h] = std::min(x0, x1);
  d.clipY0[h] = std::min(y0, y1);
  d.clipX1[h] = std::max(x0, x1);
  d.clipY1[h] = std::max(y0, y1);
}

int DisplayChild(const DisplayList& d, const AssetCatalogue& cat, int h, const std::string& part) {
  if (!ValidHandle(d, h) || d.asset[h] < 0) return 0;
  const auto& parts = cat.entries[d.asset[h]].parts;
  const auto& kids = d.children[h];
  // Both lengths bound the loop because an object made at the depth limit has parts in the
  // catalogue but no children.
  for (size_t i = 0; i < parts.size() && i < kids.size(); ++i) {
    if (parts[i].name == part) return kids[i];
  }
  return 0;
}

int DisplayStackIndex(const DisplayList& d, int h) {
  auto it = std::find(d.order.begin(), d.order.end(), h);
  return it == d.order.end() ? -1 : static_cast<int>(it - d.order.begin());
}

// The index counts positions after h has been taken out: with order 5, 7, 9, moving 5 to index 2
// gives 7, 9, 5. Child parts are refused, since their order lives in the parent's list.
void DisplaySetStackIndex(DisplayList& d, int h, int index) {
  if (!ValidHandle(d, h) || d.parent[h] != 0) return;
  auto it = std::find(d.order.begin(), d.order.end(), h);
  if (it == d.order.end()) return;
  d.order.erase(it);
  index = std::clamp(index, 0, static_cast<int>(d.order.size()));
  d.order.insert(d.order.begin() + index, h);
}

void DisplayToFront(DisplayList& d, int h) {
  // The size is one past the last valid position; the clamp after the erase brings it down to the
  // top.
  DisplaySetStackIndex(d, h, static_cast<int>(d.order.size()));
}

DrawTransform DisplayWorldTransform(const DisplayList& d, int h) {
  DrawTransform t;
  if (!ValidHandle(d, h)) {
    t.visible = false;
    return t;
  }
  // A top-level object starts from the identity. Otherwise the parent's result is the base, so
  // alpha and tints multiply down the chain and a hidden parent hides its parts.
  if (d.parent[h] != 0) t = DisplayWorldTransform(d, d.parent[h]);
  const double rad = d.rotation[h] * kDegrees;
  const double cs = std::cos(rad), sn = std::sin(rad);
  // Local matrix: translate, then rotate, then scale.
  const double la = cs * d.scaleX[h], lb = sn * d.scaleX[h];
  const double lc = -sn * d.scaleY[h], ld = cs * d.scaleY[h];
  DrawTransform w = t;
  w.a = t.a * la + t.c * lb;
  w.b = t.b * la + t.d * lb;
  w.c = t.a * lc + t.c * ld;
  w.d = t.b * lc + t.d * ld;
  // The parent's matrix also applies to the local position: under a parent at x 100 with scale 2
  // and no rotation, a child at x 10 lands at 2 * 10 + 100 = 120.
  w.tx = t.a * d.x[h] + t.c * d.y[h] + t.tx;
  w.ty = t.b * d.x[h] + t.d * d.y[h] + t.ty;
  w.alpha = t.alpha * d.alpha[h];
  w.red = t.red * d.red[h];
  w.green = t.green * d.green[h];
  w.blue = t.blue * d.blue[h];
  w.visible = t.visible && d.visible[h] != 0;
  return w;
}
