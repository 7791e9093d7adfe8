// The faces the game's texts are drawn in, and the one routine that opens them and measures a
// text. The SDL backend draws with these faces and the headless platform measures with them, so a
// text that fits its box in a test fits it on screen.
#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

// A face by its family and weight; fontconfig finds the installed file that holds it.
struct FontFace {
  std::string family;
  bool bold = false;
};

// The faces texts are drawn in; each is a setting of the platform that uses it.
struct FontFaces {
  FontFace comicBold{"Comic Neue", true};
  FontFace comicRegular{"Comic Neue", false};
  FontFace digital{"DSEG7 Classic", true};
  // Drawn in place of any face whose family is not installed or whose file does not open; when
  // this family is missing too, whatever face fontconfig offers for it.
  FontFace fallback{"DejaVu Sans", false};
};

// The file of the installed face of `face.family` nearest its weight (upright), empty when no face
// of that family is installed; with `anyFamily`, the face fontconfig offers in its place.
std::string FindFontFile(const FontFace& face, bool anyFamily = false);

class TextMetrics {
 public:
  explicit TextMetrics(const FontFaces& faces) : faces_(faces) {}
  ~TextMetrics();
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;

  // The face of font 0 (comic; bold picks its bold cut) or 1 (digital) at a whole pixel size,
  // opened on first use and kept. Null when neither it nor the fallback opens. The first time a
  // face is missing (drawn in the fallback or not at all), `problem` says which and why.
  TTF_Font* Face(int font, int pixels, bool bold, std::string* problem = nullptr);
  // The width in pixels of `text` drawn at `size` pixels (rounded to whole pixels, as drawn);
  // 0 for an empty text or when no face opens (`problem` as for Face).
  double Width(int font, double size, bool bold, const std::string& text, std::string* problem = nullptr);
  // The whole pixel size a text is drawn at for a size.
  static int Pixels(double size);

 private:
  // The file each face is read from, looked up once: 0 comic regular, 1 comic bold, 2 digital,
  // 3 the fallback.
  const std::string& File(int which);

  FontFaces faces_;
  bool tried_ = false, started_ = false;
  std::string files_[4];
  bool found_[4] = {}, reported_[3] = {};
  std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
};
