// Reading figures back from drawn stage pixels, for the tests that check what the renderer drew.
#pragma once

#include <cstdint>
#include <vector>

// Marks in `seen` the joined shape of `inside` pixels that holds pixel `start` of a bw x bh box
// (touching diagonally counts as joined) and gives its size in pixels; `stack` is scratch room.
template <typename Inside>
int FillShape(int start, int bw, int bh, std::vector<uint8_t>& seen, std::vector<int>& stack, Inside inside) {
  int size = 0;
  stack.assign(1, start);
  seen[start] = 1;
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    ++size;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = k % bw + dx, y = k / bw + dy;
        if (x < 0 || y < 0 || x >= bw || y >= bh) continue;
        const int j = y * bw + x;
        if (!seen[j] && inside(j)) {
          seen[j] = 1;
          stack.push_back(j);
        }
      }
    }
  }
  return size;
}
