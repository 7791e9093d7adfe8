// Where pictures go on an atlas page: each at the lowest place along the page's skyline (the foot
// of what is placed already, across the page) where it fits, leftmost among equals. Pictures of
// many heights, asked for in any order, then share a page with little of it left empty, where
// shelves as tall as their tallest picture left half a page unused.
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

class AtlasSkyline {
 public:
  // The place for a w x h cell on a page `across` pixels wide and `down` tall; false when the
  // page has no room for it.
  bool Place(int w, int h, int across, int down, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > across || h > down) return false;
    if (sky_.empty()) sky_.push_back(Span{0, 0, across});
    int bestY = INT_MAX, bestX = 0;
    size_t best = 0;
    for (size_t i = 0; i < sky_.size(); ++i) {
      if (sky_[i].x + w > across) break;
      // The cell's foot rests on the highest span it reaches across.
      int top = 0;
      for (size_t j = i, left = static_cast<size_t>(w); j < sky_.size(); ++j) {
        top = std::max(top, sky_[j].y);
        if (static_cast<size_t>(sky_[j].w) >= left) break;
        left -= static_cast<size_t>(sky_[j].w);
      }
      if (top + h <= down && top < bestY) {
        bestY = top;
        bestX = sky_[i].x;
        best = i;
      }
    }
    if (bestY == INT_MAX) return false;
    // The spans under the cell give way to one at its top.
    const int end = bestX + w;
    std::vector<Span>& next = next_;
    next.assign(sky_.begin(), sky_.begin() + static_cast<long>(best));
    next.push_back(Span{bestX, bestY + h, w});
    for (size_t j = best; j < sky_.size(); ++j) {
      const int spanEnd = sky_[j].x + sky_[j].w;
      if (spanEnd <= end) continue;
      const int from = std::max(sky_[j].x, end);
      next.push_back(Span{from, sky_[j].y, spanEnd - from});
    }
    // Neighbours at one height are one span.
    sky_.clear();
    for (const Span& s : next) {
      if (!sky_.empty() && sky_.back().y == s.y) {
        sky_.back().w += s.w;
      } else {
        sky_.push_back(s);
      }
    }
    used_ = std::max(used_, bestY + h);
    x = bestX;
    y = bestY;
    return true;
  }
  int RowsUsed() const { return used_; }

 private:
  struct Span {
    int x = 0, y = 0, w = 0;  // from x, `w` pixels across, the page is taken down to row y
  };
  std::vector<Span> sky_, next_;  // the skyline, left to right; room to make the next one in
  int used_ = 0;  // the lowest row taken
};
