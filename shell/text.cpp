/*
 * Keeps the pool of text slots, fits texts to the room they have, and builds the strings that
 * screens show. A slot is a pair of display fields, an outline copy and the message drawn over it.
 * LoadTextFields makes the pairs, ResetText hides them at the start of a frame, and DisplayText
 * fills and shows them again. FitFont and FittedWidth share a per-slot record of the last fitting,
 * so the width is valid only after a fit for the same slot.
 */
#include "shell/text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/platform.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

// Takes a slot's text field off the display and forgets it.
void DropField(Game& g, int& handle) {
  // Zeroing the handle keeps a slot beyond a smaller new pool from naming a field that is gone.
  RemoveSprite(g, handle);
  handle = 0;
}

// A text field hidden until written.
int NewField(Game& g) {
  const int h = AddTextField(g);
  SetVisible(g, h, false);
  return h;
}

// Writes one field of a slot and raises it above everything else.
void ShowField(Game& g, int h, const std::string& script, int x, int y, int centred, int font,
               double size, int bold, int colour, double alpha) {
  if (!ValidHandle(g.display, h)) return;
  DisplayList& d = g.display;
  DisplaySetText(d, h, script);
  d.font[h] = font;
  d.textSize[h] = size;
  d.bold[h] = bold > 0 ? 1 : 0;
  d.centred[h] = centred > 0 ? 1 : 0;
  // Only the low 24 bits are kept, so a negative int still gives a valid RGB colour.
  d.colour[h] = static_cast<uint32_t>(colour) & 0xFFFFFFu;
  d.alpha[h] = alpha;
  d.x[h] = x;
  d.y[h] = y;
  d.visible[h] = 1;
  // The order of calls is the stacking order: the field shown last lies on top.
  DisplayToFront(d, h);
}

// Characters, not bytes, of a UTF-8 text.
int CharacterCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: "é" is C3 A9, of which only
    // C3 counts.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// A copy in lower case, for comparing names typed in any case.
std::string Lower(const std::string& s) {
  std::string out = s;
  // std::tolower is undefined for negative values, which a plain char above 127 may have, hence
  // the cast to unsigned first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void LoadTextFields(Game& g, int newTextFields) {
  // Goes through the whole table and not just the current pool, so that no field of a larger
  // earlier pool stays behind.
  for (int i = 0; i <= kMaxTextSlots; ++i) {
    DropField(g, g.textOutline[i]);
    DropField(g, g.textMessage[i]);
  }
  g.no_textfields = std::clamp(newTextFields, 0, kMaxTextSlots);
  if (g.no_textfields == 0) return;
  // Slot 0 is included, so a pool of n has n + 1 slots.
  for (int i = 0; i <= g.no_textfields; ++i) {
    g.textOutline[i] = NewField(g);
    g.textMessage[i] = NewField(g);
  }
}

void DisplayText(Game& g, int id, const std::string& script, int textX, int textY, int centred,
                 int font, int size, int bold, int colour, int outline, int transparency,
                 int outlineTransparency) {
  // The test for an empty pool is needed on its own: with no_textfields at 0, an id of 0 would
  // pass the range check.
  if (g.no_textfields == 0 || id < 0 || id > g.no_textfields) return;
  const double pixels = Round(size * g.resX);
  const double alpha = transparency / 100.0;
  // An outline opacity of 0 is a real value that makes the copy invisible; only a negative one
  // falls back to the text's own.
  const double outlineAlpha = outlineTransparency >= 0 ? outlineTransparency / 100.0 : alpha;
  // The threshold scales with the stage as the size does: at resX 1.5, size 30 gives 45 pixels
  // against a limit of 45, so the offset is 2.
  if (outline != colour && g.optOutline > 0) {
    // Large comic text needs a heavier shadow to read; the clock's segments do not.
    const int offset = (pixels >= 30 * g.resX && font != fontDigital) ? 2 : 1;
    ShowField(g, g.textOutline[id], script, textX + offset, textY + offset, centred, font, pixels,
              bold, outline, outlineAlpha);
  } else {
    // The slot may still show an outline from an earlier call.
    SetVisible(g, g.textOutline[id], false);
  }
  // Shown after the outline, so that it covers it.
  ShowField(g, g.textMessage[id], script, textX, textY, centred, font, pixels, bold, colour, alpha);
}

void ResetText(Game& g) {
  for (int i = 0; i <= g.no_textfields; ++i) {
    SetVisible(g, g.textOutline[i], false);
    SetVisible(g, g.textMessage[i], false);
  }
}

int SqueezeFont(const std::string& string, int defaultSize, int maxSize) {
  const int length = CharacterCount(string);
  // Also keeps an empty text from reaching the division below.
  if (length <= maxSize) return defaultSize;
  // The cast avoids an integer division that would give 0: 20 characters with room for 10 take a
  // default size of 30 down to 15.
  return static_cast<int>(Round(defaultSize * (static_cast<double>(maxSize) / length)));
}

double TextWidthAt(Game& g, const std::string& script, int font, int size, int bold) {
  // Rounds to pixels just as DisplayText does; otherwise the measured width could differ from the
  // drawn one.
  return g.platform.TextWidth(font, Round(size * g.resX), bold > 0, script);
}

int FitSize(Game& g, const std::string& script, int font, int size, int bold, double room) {
  const double width = TextWidthAt(g, script, font, size, bold);
  // An empty text has no width, and returning here avoids dividing by it. Below, size 40 with
  // width 300 and room 200 starts at 26 and steps down while still too wide. At size 1 it stops,
  // even if the text does not fit.
  if (width <= room || width <= 0 || size <= 1) return size;
  // Widths grow about in proportion to the size; hinting may leave the first guess a little wide.
  int fitted = std::clamp(static_cast<int>(size * std::max(0.0, room) / width), 1, size);
  while (fitted > 1 && TextWidthAt(g, script, font, fitted, bold) > room) --fitted;
  return fitted;
}

int FitFont(Game& g, int id, const std::string& script, int font, int size, int bold, double room) {
  // Ids outside the table have no record, so they are measured on every call.
  if (id < 0 || id > kMaxTextSlots) return FitSize(g, script, font, size, bold, room);
  const size_t i = static_cast<size_t>(id);
  // A size of 0 marks a slot not fitted yet. The scale is part of the comparison because the same
  // design size takes other pixels when resX changes.
  if (g.textFitSize[i] > 0 && g.textFitScript[i] == script && g.textFitFont[i] == font &&
      g.textFitBold[i] == bold && g.textFitAsked[i] == size && g.textFitRoom[i] == room &&
      g.textFitScale[i] == g.resX) {
    return g.textFitSize[i];
  }
  g.textFitScript[i] = script;
  g.textFitFont[i] = font;
  g.textFitBold[i] = bold;
  g.textFitAsked[i] = size;
  g.textFitRoom[i] = room;
  g.textFitScale[i] = g.resX;
  // At least 1, so that a fitted slot is not taken for an unfitted one.
  g.textFitSize[i] = std::max(1, FitSize(g, script, font, size, bold, room));
  g.textFitWidth[i] = TextWidthAt(g, script, font, g.textFitSize[i], bold);
  return g.textFitSize[i];
}

double FittedWidth(const Game& g, int id) {
  return id >= 0 && id <= kMaxTextSlots ? g.textFitWidth[static_cast<size_t>(id)] : 0;
}

void OverheadMessage(Game& g, int player, const std::string& displayText, int colour) {
  // The replacement comes before the range check, so matchPlayer is checked too.
  if (player == 0) player = g.matchPlayer;
  if (player < 0 || player > kMaxPlayers) return;
  const int head = g.pLimb[player][3];
  g.messText = displayText;
  g.messX = TruncInt(g.pX[player]);
  // Starts 30 pixels above the head and takes the camera offset out: a head at 400 with camY 50
  // gives 320. There is one message at a time, and a new one replaces it.
  g.messY = TruncInt(DisplayWorldTransform(g.display, head).ty - 30 - g.camY);
  g.messColour = colour;
  g.messAlpha = 100;
}

void WriteLine(std::string& out, const TextLine& line) {
  // A piece read from `out` itself would be overwritten while it is copied: join those apart.
  const char* const room = out.data();
  for (std::string_view piece : line) {
    // Tests against the capacity, not the length, as any part of the buffer may be written. For a
    // line such as {s, "!"} written into s, clearing first would spoil the piece before it is
    // copied.
    if (!piece.empty() && piece.data() >= room && piece.data() < room + out.capacity()) {
      std::string joined;
      for (std::string_view p : line) joined += p;
      out = joined;
      return;
    }
  }
  out.clear();
  for (std::string_view piece : line) out += piece;
}

std::string Dig(int num) {
  return num < 10 ? "0" + std::to_string(num) : std::to_string(num);
}

std::string DisplayFigure(int num) {
  // In 64 bits, so that the most negative int can be made positive.
  long long n = num;
  const bool negative = n < 0;
  if (negative) n = -n;
  // Splits into groups of three: 1234567 gives 1, 234 and 567. Lower groups are padded with zeros,
  // so 1000005 reads "1,000,005".
  const long long millions = n / 1000000;
  const long long thousands = (n - millions * 1000000) / 1000;
  const long long units = n - millions * 1000000 - thousands * 1000;
  char buffer[40];
  if (millions > 0) {
    std::snprintf(buffer, sizeof buffer, "%s%lld,%03lld,%03lld", negative ? "-" : "", millions,
                  thousands, units);
  } else if (thousands > 0) {
    std::snprintf(buffer, sizeof buffer, "%s%lld,%03lld", negative ? "-" : "", thousands, units);
  } else {
    std::snprintf(buffer, sizeof buffer, "%s%lld", negative ? "-" : "", units);
  }
  return buffer;
}

std::string DescribeHeight(int scale) {
  // Height is counted in inches above a scale of 26: 100 leaves 74, which is 6 feet and 2 inches.
  // A scale of 98 leaves exactly 72 and gives just "6ft".
  const int feet = (scale - 26) / 12;
  const int inches = scale - (feet * 12 + 26);
  std::string text = std::to_string(feet) + "ft";
  if (inches > 0) text += " " + std::to_string(inches) + "in";
  return text;
}

std::string FirstLetter(const std::string& string) { return string.substr(0, 1); }

std::string LastLetter(const std::string& string) {
  // For an empty string size() - 1 would wrap round and substr would throw.
  return string.empty() ? std::string() : string.substr(string.size() - 1);
}

std::string Pluralize(const std::string& string) {
  // Later rules override earlier ones, so the order matters: "cash" first becomes "cashes" through
  // its h and is put back by the list of names below.
  std::string result = string + "s";
  const std::string last = LastLetter(string);
  if (last == "s") result = string;
  if (last == "x" || last == "h") result = string + "es";
  if (last == "y") result = string.substr(0, string.size() - 1) + "ies";
  const std::string lower = Lower(string);
  if (lower == "cash" || lower == "money" || lower == "gold") result = string;
  if (lower == "bag of coins") result = "coins";
  return result;
}
