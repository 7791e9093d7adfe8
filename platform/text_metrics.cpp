/*
 * Opens the faces the texts use and measures text with them. Width rounds the size, Face finds or
 * opens the font at that size, File supplies its path, and FindFontFile asks fontconfig when the
 * path is not yet known. Each stage remembers failures as well as successes, so a missing face is
 * not searched for on every text. Fonts handed out by Face stay owned by the TextMetrics object
 * and are dead once it is destroyed.
 */
#include "platform/text_metrics.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Asks fontconfig for the face's file.
std::string MatchFontFile(const FontFace& face, bool anyFamily) {
  FcPattern* want = FcPatternCreate();
  if (want == nullptr) return std::string();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
  FcPatternAddInteger(want, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  // The configuration's rules and then the defaults must be filled in before FcFontMatch can
  // compare the pattern properly.
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, want, &result);
  FcPatternDestroy(want);
  if (match == nullptr) return std::string();
  // Fontconfig always offers some face; it is the one asked for only when its family is.
  bool family = anyFamily;
  FcChar8* name = nullptr;
  // A face can carry several family names, so each is tried, ignoring case, until one fits or the
  // list ends.
  for (int i = 0; !family && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    family = FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(face.family.c_str())) == 0;
  }
  FcChar8* file = nullptr;
  std::string path;
  // `file` points into `match`, so the path is copied out before the pattern is destroyed.
  if (family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  return path;
}

}  // namespace

std::string FindFontFile(const FontFace& face, bool anyFamily) {
  // The installed fonts do not change while the game runs: each face is looked up once, and
  // fontconfig is shut again after each look-up, so that nothing of it stays behind.
  static std::map<std::tuple<std::string, bool, bool>, std::string> found;
  // anyFamily is part of the key because one missing family gives an empty path without it and a
  // substitute's path with it.
  const auto key = std::make_tuple(face.family, face.bold, anyFamily);
  auto it = found.find(key);
  if (it != found.end()) return it->second;
  std::string path;
  if (FcInit()) {
    path = MatchFontFile(face, anyFamily);
    FcFini();
  }
  // An empty path is kept too, so a failed look-up is not repeated.
  found.emplace(key, path);
  return path;
}

// Fonts are closed before the library is shut, and entries for faces that never opened are null.
// TTF_Quit runs only to match a TTF_Init that succeeded.
TextMetrics::~TextMetrics() {
  for (auto& [key, face] : open_) {
    if (face) TTF_CloseFont(face);
  }
  open_.clear();
  if (started_) TTF_Quit();
}

// Halves round away from zero, so 12.5 gives 13; 0.3 rounds to 0 and is raised to 1.
int TextMetrics::Pixels(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

const std::string& TextMetrics::File(int which) {
  // A separate flag, because an empty path is a valid answer. `which` must be 0 to 3.
  if (!found_[which]) {
    found_[which] = true;
    const FontFace* faces[] = {&faces_.comicRegular, &faces_.comicBold, &faces_.digital, &faces_.fallback};
    files_[which] = FindFontFile(*faces[which], which == 3);
  }
  return files_[which];
}

TTF_Font* TextMetrics::Face(int font, int pixels, bool bold, std::string* problem) {
  if (!tried_) {
    // The font library needs no window: measuring works wherever the faces are installed.
    tried_ = true;
    started_ = TTF_Init() == 0;
    if (!started_ && problem) *problem = std::string("Fonts unavailable: ") + TTF_GetError();
  }
  if (!started_) return nullptr;
  const bool digital = font == 1;
  // The digital face has one cut, so bold is ignored and both requests share one open font.
  const bool boldFace = !digital && bold;
  const auto key = std::make_tuple(digital ? 1 : 0, pixels, boldFace);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const int which = digital ? 2 : boldFace ? 1 : 0;
  const FontFace& face = digital ? faces_.digital : boldFace ? faces_.comicBold : faces_.comicRegular;
  const std::string& path = File(which);
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixels);
  std::string why;
  if (!f) {
    // The error text is read before the fallback is tried, since that attempt could replace it.
    why = path.empty() ? "no face of it is installed" : path + " does not open (" + TTF_GetError() + ")";
    const std::string& fallback = File(3);
    if (!fallback.empty()) f = TTF_OpenFont(fallback.c_str(), pixels);
    why += f ? ", drawn in " + faces_.fallback.family + " instead" : ", and no fallback face opens";
  }
  // Reported per face, not per size: a face missing at 12 and 20 pixels is named once. Without
  // `problem` the report stays unspent.
  if (!why.empty() && !reported_[which] && problem) {
    reported_[which] = true;
    *problem = "Font " + face.family + (face.bold ? " Bold" : "") + ": " + why;
  }
  // A null is stored as well, so a face that failed at this size is not tried again.
  open_.emplace(key, f);
  return f;
}

double TextMetrics::Width(int font, double size, bool bold, const std::string& text, std::string* problem) {
  if (text.empty()) return 0;
  TTF_Font* f = Face(font, Pixels(size), bold, problem);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}
