// What the limb art files share beyond the painting kit: limb outlines from rows of edges, their
// outline weights, and the making and registering of limb clips.
#include <algorithm>
#include <cmath>

#include "characters/art/limb_art.h"

namespace limb_art {

// A smoothed limb outline through rows of left and right edges, its ends rounded.
Path ProfilePath(const std::vector<Row>& rows) {
  Path p;
  if (rows.empty()) return p;
  for (const Row& r : rows) p.push_back({r.right, r.y});
  // The far end is rounded by a midpoint just beyond the last row.
  const Row& last = rows.back();
  const Row& prev = rows.size() > 1 ? rows[rows.size() - 2] : last;
  const double endGap = std::max(0.5, (last.right - last.left) * 0.3);
  p.push_back({(last.left + last.right) / 2, last.y + (last.y >= prev.y ? endGap : -endGap)});
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) p.push_back({it->left, it->y});
  const Row& first = rows.front();
  const Row& second = rows.size() > 1 ? rows[1] : first;
  const double startGap = std::max(0.5, (first.right - first.left) * 0.3);
  p.push_back({(first.left + first.right) / 2,
               first.y + (first.y <= second.y ? -startGap : startGap)});
  return Smooth(p, true, 5);
}

// Outline weights lighter for the points below a line.
std::vector<double> WeightsBelow(const Path& p, double y, double w) {
  std::vector<double> out(p.size(), 1.0);
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i].y > y) out[i] = w;
  }
  return out;
}

// A clip entry covering a box around its joint.
AssetEntry LimbClip(const std::string& name, int frames, double left, double top, double right,
                    double bottom, DrawRecipe draw, int variant) {
  AssetEntry e;
  e.name = name;
  e.kind = AssetKind::Clip;
  e.frames = frames;
  e.originX = -left;
  e.originY = -top;
  e.width = static_cast<int>(std::ceil(right - left));
  e.height = static_cast<int>(std::ceil(bottom - top));
  e.draw = draw;
  e.param[0] = variant;
  return e;
}

void RegisterLimbClip(AssetCatalogue& cat, AssetEntry limb, const char* part, DrawRecipe overlay) {
  if (overlay != nullptr) {
    AssetEntry layer = limb;
    layer.name = limb.name + part;
    layer.draw = overlay;
    RegisterAsset(cat, layer);
    limb.parts = {{part, layer.name, 0, 0}};
  }
  RegisterAsset(cat, limb);
}

std::string LimbGraphicName(const char* stem, int n) { return std::string(stem) + (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace limb_art
