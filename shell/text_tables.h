// The text slots every screen writes its texts into, and the message that rises over the user's
// player.
#pragma once

#include <array>
#include <string>

// Slots 0..kMaxTextSlots: room for the largest menu (two slots a box) and a screen's own texts.
constexpr int kMaxTextSlots = 96;

struct TextTables {
  int no_textfields = 0;  // highest slot number; 0 means no pool at all
  // Display handles of each slot's front text and the outline copy behind it (0 = none).
  std::array<int, kMaxTextSlots + 1> textMessage{};
  std::array<int, kMaxTextSlots + 1> textOutline{};
  // The last fitting of a text into a slot's room, made again only when one of its inputs
  // changes: the text, its face, the asked size, the room and the design scale, then the size
  // chosen and the width it takes there.
  std::array<std::string, kMaxTextSlots + 1> textFitScript{};
  std::array<int, kMaxTextSlots + 1> textFitFont{}, textFitBold{}, textFitAsked{}, textFitSize{};
  std::array<double, kMaxTextSlots + 1> textFitRoom{}, textFitScale{}, textFitWidth{};

  // The rising message over the user's player.
  std::string messText;
  int messX = 0;       // world x of its centre
  int messY = 0;       // world y of its middle
  int messColour = 0;  // 24-bit colour
  int messAlpha = 0;   // opacity in percent; 0 hides it
};
