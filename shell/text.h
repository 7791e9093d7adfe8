// Text on the screen: the pool of numbered text slots that screens write each frame, the message
// rising over the user's player, and the helpers that turn numbers and words into game texts.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "platform/text_fields.h"
#include "shell/text_tables.h"

struct Game;

// The two faces, as the display list's `font` field holds them.
constexpr int fontComic = 0;    // menus, captions, conversations, messages
constexpr int fontDigital = 1;  // the game clock

// Replaces the pool with slots 0..newTextFields, all hidden; 0 leaves no pool.
void LoadTextFields(Game& g, int newTextFields);
// Shows `script` in slot `id` for this frame, above everything drawn before it. Positions are
// stage pixels (textY the vertical middle; textX the centre when `centred` is 1, else the left
// edge); `size` is in design units; `transparency` is the opacity in percent. An `outline`
// equal to `colour` draws no outline copy; the copy takes `outlineTransparency` when given, else
// the text's own opacity.
void DisplayText(Game& g, int id, const std::string& script, int textX, int textY, int centred,
                 int font, int size, int bold, int colour, int outline, int transparency,
                 int outlineTransparency = -1);
// Hides every slot; each screen calls it first in its frame.
void ResetText(Game& g);

// A size that shrinks texts longer than `maxSize` characters in proportion.
int SqueezeFont(const std::string& string, int defaultSize, int maxSize);
// The width in stage pixels that `script` takes when DisplayText shows it at design `size`,
// measured in the face it is drawn in.
double TextWidthAt(Game& g, const std::string& script, int font, int size, int bold);
// The largest design size up to `size` at which `script` takes at most `room` stage pixels
// (never below 1).
int FitSize(Game& g, const std::string& script, int font, int size, int bold, double room);
// FitSize for the text of slot `id`, measured again only when the text, face, size, room or
// design scale changed since the slot's last fitting, so a screen may call it every frame.
int FitFont(Game& g, int id, const std::string& script, int font, int size, int bold, double room);
// The width the text of slot `id` takes at its last fitted size (0 before any).
double FittedWidth(const Game& g, int id);
// Starts the rising message over `player` (0: the user's player).
void OverheadMessage(Game& g, int player, const std::string& displayText, int colour);


// A line of text as the pieces it is joined from, so that a screen can write the line it shows
// each frame into a string it keeps, with no string made for the joining. A single text converts
// to a one-piece line; `{"Cell ", number, "."}` joins three, and a piece may itself be a line
// (a helper's "the " and a place name). The pieces are views: a line lives only as long as the
// texts it was made from, so it is passed on, never kept.
class TextLine {
 public:
  static constexpr int kMaxPieces = 16;
  TextLine() = default;
  template <typename... Pieces>
    requires(sizeof...(Pieces) >= 1 && sizeof...(Pieces) <= kMaxPieces / 2 &&
             ((std::convertible_to<const Pieces&, std::string_view> || std::same_as<Pieces, TextLine>) && ...))
  TextLine(const Pieces&... pieces) {
    (Add(pieces), ...);
  }
  const std::string_view* begin() const { return pieces_.data(); }
  const std::string_view* end() const { return pieces_.data() + count_; }

 private:
  // The lines the game joins have a handful of pieces: room for twice the most ever passed.
  template <typename Piece>
  void Add(const Piece& piece) {
    if constexpr (std::same_as<Piece, TextLine>) {
      for (std::string_view p : piece) Add(p);
    } else if (count_ < kMaxPieces) {
      pieces_[static_cast<size_t>(count_++)] = std::string_view(piece);
    }
  }
  std::array<std::string_view, kMaxPieces> pieces_{};
  int count_ = 0;
};
// Makes `out` the joined pieces of `line`, in the room `out` already has when that is enough.
void WriteLine(std::string& out, const TextLine& line);

// Two digits at least: 5 gives "05".
std::string Dig(int num);
// The number with commas between groups of three digits: 1005 gives "1,005".
std::string DisplayFigure(int num);
// A character's height from its overall scale: 100 gives "6ft 2in".
std::string DescribeHeight(int scale);
std::string FirstLetter(const std::string& string);
std::string LastLetter(const std::string& string);
// The plural of an object's name: knife gives knifes, battery batteries, cash stays cash.
std::string Pluralize(const std::string& string);
