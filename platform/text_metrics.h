// The font files the game's texts are drawn in, and the one routine that opens them and
// measures a text. The SDL backend draws with these faces and the headless platform measures
// with them, so a text that fits its box in a test fits it on screen.
#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

// Where the faces are read from; each is a setting of the platform that uses it.
struct FontFiles {
  std::string comicBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
  std::string comicRegular = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
  std::string digital = "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf";
  // Read in place of any face whose file is missing or unreadable.
  std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class TextMetrics {
 public:
  explicit TextMetrics(const FontFiles& files) : files_(files) {}
  ~TextMetrics();
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;

  // The face of font 0 (comic; bold picks its bold cut) or 1 (digital) at a whole pixel size,
  // opened on first use and kept. Null when neither its file nor the fallback opens; the first
  // failure for a face and size writes why into `problem`.
  TTF_Font* Face(int font, int pixels, bool bold, std::string* problem = nullptr);
  // The width in pixels of `text` drawn at `size` pixels (rounded to whole pixels, as drawn);
  // 0 for an empty text or when no face opens (`problem` as for Face).
  double Width(int font, double size, bool bold, const std::string& text, std::string* problem = nullptr);
  // The whole pixel size a text is drawn at for a size.
  static int Pixels(double size);

 private:
  FontFiles files_;
  bool tried_ = false, started_ = false;
  std::map<std::tuple<int, int, bool>, TTF_Font*> faces_;
};
