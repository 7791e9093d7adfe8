#include "platform/text_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>


TextMetrics::~TextMetrics() {
  for (auto& [key, face] : faces_) {
    if (face) TTF_CloseFont(face);
  }
  faces_.clear();
  if (started_) TTF_Quit();
}

int TextMetrics::Pixels(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

TTF_Font* TextMetrics::Face(int font, int pixels, bool bold, std::string* problem) {
  if (!tried_) {
    // The font library needs no window: measuring works wherever the files are.
    tried_ = true;
    started_ = TTF_Init() == 0;
    if (!started_ && problem) *problem = std::string("Fonts unavailable: ") + TTF_GetError();
  }
  if (!started_) return nullptr;
  const bool digital = font == 1;
  const bool boldFace = !digital && bold;
  const auto key = std::make_tuple(digital ? 1 : 0, pixels, boldFace);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  const std::string& path = digital ? files_.digital : boldFace ? files_.comicBold : files_.comicRegular;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
  if (!f) f = TTF_OpenFont(files_.fallback.c_str(), pixels);
  if (!f && problem) *problem = "No font for text: " + path + " (" + TTF_GetError() + ")";
  faces_.emplace(key, f);
  return f;
}

double TextMetrics::Width(int font, double size, bool bold, const std::string& text, std::string* problem) {
  if (text.empty()) return 0;
  TTF_Font* f = Face(font, Pixels(size), bold, problem);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}
