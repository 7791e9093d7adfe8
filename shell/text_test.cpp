/*
 * Checks the text formatting helpers and the slot-based text drawing against the headless display.
 * The formatting cases are plain tables of input and expected text. The drawing cases build a pool
 * with LoadTextFields, write slots with DisplayText and then read the display's own arrays through
 * the handles in textMessage and textOutline. The pool must be loaded first, since a slot without
 * fields has nothing to write to. The last case checks the start values of the message over the
 * user's player.
 */
#include "shell/text.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/headless/game_fixture.h"
#include "shell/display_objects.h"

namespace {

struct TextTest : GameTest {
  // Whether a slot's outline lies directly below its text at the top of the display.
  bool OutlineUnderMessageOnTop(int slot) {
    // The back of the order is the top of the display, so the text must be last and its outline
    // next to last. The size check keeps both indices valid on a display with fewer than two
    // objects.
    const auto& order = g.display.order;
    const int n = static_cast<int>(order.size());
    return n >= 2 && order[n - 1] == g.textMessage[slot] && order[n - 2] == g.textOutline[slot];
  }
  bool Shown(int h) { return g.display.visible[h] != 0; }
};

TEST(TextFormatting, NumbersHeightsAndPlurals) {
  // Up to 14 characters keep the default size; longer texts shrink in proportion. "Generate
  // Universe" has 17 characters, so 22 * 14 / 17 = 18.1 gives 18, and 28 characters give exactly
  // 11. The empty text must keep 22.
  struct Squeeze { const char* text; int def, max, size; } squeeze[] = {
      {"Generate Universe", 22, 14, 18}, {"Play", 22, 14, 22}, {"", 22, 14, 22},
      {"Fourteen chars", 22, 14, 22},    {"Twenty-eight characters long", 22, 14, 11},
  };
  for (const Squeeze& c : squeeze) EXPECT_EQ(SqueezeFont(c.text, c.def, c.max), c.size) << c.text;

  // Commas split off the last two groups of three and no more, so INT_MAX keeps four digits in
  // front. INT_MIN is here because its magnitude does not fit in an int.
  struct Figure { int num; const char* text; } figures[] = {
      {0, "0"},          {950, "950"},           {1005, "1,005"},
      {-1000, "-1,000"}, {1000000, "1,000,000"}, {1000050, "1,000,050"},
      {-7, "-7"},        {INT_MAX, "2147,483,647"}, {INT_MIN, "-2147,483,648"},
  };
  for (const Figure& c : figures) EXPECT_EQ(DisplayFigure(c.num), c.text) << c.num;

  EXPECT_EQ(Dig(5), "05");
  EXPECT_EQ(Dig(12), "12");
  EXPECT_EQ(Dig(0), "00");
  EXPECT_EQ(Dig(10), "10");

  // One unit of scale is one inch, with 98 standing for 72 inches: 85 is 59 inches, or 4ft 11in.
  // Whole feet leave the inches out.
  struct Height { int scale; const char* text; } heights[] = {
      {98, "6ft"}, {99, "6ft 1in"}, {86, "5ft"}, {100, "6ft 2in"}, {85, "4ft 11in"},
  };
  for (const Height& c : heights) EXPECT_EQ(DescribeHeight(c.scale), c.text) << c.scale;

  // A lower-case final s stays as it is, while the capital one in "BUS" still gains an s. Cash,
  // gold and money have no plural, and "bag of coins" drops its container.
  struct Plural { const char* one; const char* many; } plurals[] = {
      {"knife", "knifes"}, {"box", "boxes"},   {"battery", "batteries"},
      {"brass knuckles", "brass knuckles"},    {"cash", "cash"},  {"Cash", "Cash"},
      {"bag of coins", "coins"},               {"BUS", "BUSs"},   {"torch", "torches"},
      {"GOLD", "GOLD"},                        {"money", "money"},
  };
  for (const Plural& c : plurals) EXPECT_EQ(Pluralize(c.one), c.many) << c.one;

  EXPECT_EQ(FirstLetter("Knife"), "K");
  EXPECT_EQ(LastLetter("Knife"), "e");
  EXPECT_EQ(FirstLetter(""), "");
  EXPECT_EQ(LastLetter(""), "");
}

// Loading again replaces the old pool instead of adding to it: going from 4 to 2 leaves 3 slots of
// two fields, 6 objects, and clears the handles above the new top. A pool of 0 has no slot 0
// either.
TEST_F(TextTest, PoolIsRebuiltHiddenWithEachOutlineBehindItsText) {
  LoadTextFields(g, 4);
  EXPECT_EQ(g.no_textfields, 4);
  EXPECT_EQ(g.display.live, 10);  // slots 0..4, two fields each
  for (int i = 0; i <= 4; ++i) {
    EXPECT_FALSE(Shown(g.textMessage[i]));
    EXPECT_FALSE(Shown(g.textOutline[i]));
    EXPECT_LT(DisplayStackIndex(g.display, g.textOutline[i]),
              DisplayStackIndex(g.display, g.textMessage[i]));
  }
  LoadTextFields(g, 2);
  EXPECT_EQ(g.display.live, 6);
  EXPECT_EQ(g.textMessage[3], 0);
  LoadTextFields(g, 0);
  EXPECT_EQ(g.display.live, 0);
  EXPECT_EQ(g.no_textfields, 0);
}

TEST_F(TextTest, OutlineOffsetGrowsForLargeComicTextOnly) {
  // The offset follows the asked size, not the pixels: comic 29 at scale 2 is 58 pixels and still
  // gets 1, while comic 40 at scale 1 is 40 pixels and gets 2. Pixels are size times resX,
  // rounded, so 15 * 1.5 = 22.5 becomes 23.
  struct Case { int size; double resX; int font; int centred; double pixels; int offset; } cases[] = {
      {30, 2, fontComic, 1, 60, 2},   {30, 2, fontDigital, 0, 60, 1}, {29, 2, fontComic, 0, 58, 1},
      {22, 1, fontComic, 0, 22, 1},   {15, 1.5, fontComic, 1, 23, 1}, {40, 1, fontComic, 0, 40, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    g.resX = c.resX;
    LoadTextFields(g, 3);
    AddSprite(g, "Anything");  // drawn earlier in the frame: the text must end above it
    DisplayText(g, 2, "Hello", 300, 120, c.centred, c.font, c.size, 1, 0xFFFFFF, 0, 80);
    const int m = g.textMessage[2], o = g.textOutline[2];
    EXPECT_TRUE(OutlineUnderMessageOnTop(2));
    EXPECT_TRUE(Shown(m) && Shown(o));
    EXPECT_EQ(g.display.text[m], "Hello");
    EXPECT_EQ(g.display.text[o], "Hello");
    EXPECT_DOUBLE_EQ(g.display.textSize[m], c.pixels);
    EXPECT_DOUBLE_EQ(g.display.textSize[o], c.pixels);
    EXPECT_EQ(g.display.x[m], 300);
    EXPECT_EQ(g.display.y[m], 120);
    EXPECT_EQ(g.display.x[o], 300 + c.offset);
    EXPECT_EQ(g.display.y[o], 120 + c.offset);
    EXPECT_EQ(g.display.centred[m], c.centred);
    EXPECT_EQ(g.display.font[o], c.font);
    EXPECT_EQ(g.display.colour[m], 0xFFFFFFu);
    EXPECT_EQ(g.display.colour[o], 0u);
    EXPECT_DOUBLE_EQ(g.display.alpha[o], 0.8);
    EXPECT_EQ(g.display.bold[m], 1);
  }
}

TEST_F(TextTest, OutlineInTheTextsOwnColourStaysHidden) {
  LoadTextFields(g, 2);
  // The first write shows the outline, so the second one has to hide it again, not merely leave it
  // hidden.
  DisplayText(g, 1, "Shadowed", 10, 10, 0, fontComic, 20, 0, 0xFF0000, 0, 100);
  DisplayText(g, 1, "Plain", 10, 10, 0, fontComic, 20, 0, 0xFF0000, 0xFF0000, 100);
  EXPECT_TRUE(Shown(g.textMessage[1]));
  EXPECT_FALSE(Shown(g.textOutline[1]));
  EXPECT_EQ(g.display.text[g.textMessage[1]], "Plain");
  EXPECT_EQ(g.display.order.back(), g.textMessage[1]);
}

// ResetText hides the slots at the start of a frame and DisplayText shows those written again, so
// a slot nobody writes disappears after one reset.
TEST_F(TextTest, SlotShowsOnlyWhileWrittenEachFrame) {
  LoadTextFields(g, 3);
  ResetText(g);
  DisplayText(g, 3, "Clock", 5, 5, 0, fontDigital, 20, 0, 0xFFFFFF, 0, 100);
  const uint32_t version = g.display.version[g.textMessage[3]];
  ResetText(g);
  DisplayText(g, 3, "Clock", 5, 5, 0, fontDigital, 20, 0, 0xFFFFFF, 0, 100);
  EXPECT_TRUE(Shown(g.textMessage[3]));
  // The same text again is not a change the backend must render anew.
  EXPECT_EQ(g.display.version[g.textMessage[3]], version);
  ResetText(g);
  EXPECT_FALSE(Shown(g.textMessage[3]));
  EXPECT_FALSE(Shown(g.textOutline[3]));
}

TEST_F(TextTest, WritesOutsideThePoolDoNothing) {
  LoadTextFields(g, 0);
  const int live = g.display.live;
  DisplayText(g, 0, "Nothing", 5, 5, 0, fontComic, 20, 0, 0xFFFFFF, 0, 100);
  EXPECT_EQ(g.display.live, live);

  LoadTextFields(g, 2);
  const std::vector<int> order = g.display.order;
  // 3 is the first number past this pool although the arrays have room for it; -1 and 5000 lie
  // outside the arrays themselves. The unchanged order shows that no other slot was raised in
  // their place.
  for (int id : {3, -1, 5000}) DisplayText(g, id, "Beyond", 5, 5, 0, fontComic, 20, 0, 1, 0, 100);
  EXPECT_EQ(g.display.order, order);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(Shown(g.textMessage[i]));
}

TEST_F(TextTest, OverheadMessageStartsAboveTheHead) {
  g.matchPlayer = 2;
  g.pX[2] = 340.7;
  g.camY = -50;
  const int head = AddSprite(g, "Head");
  g.pLimb[2][3] = head;
  // The head's display position is turned back into world units by taking off camY: 120 - 30 + 50
  // = 140. The x comes from the player instead, with 340.7 cut to 340.
  SetPosition(g, head, 300, 120);
  // A message half faded out must start again at full opacity.
  g.messAlpha = 30;
  OverheadMessage(g, 0, "+5 Strength", 65280);
  EXPECT_EQ(g.messText, "+5 Strength");
  EXPECT_EQ(g.messX, 340);
  EXPECT_EQ(g.messY, 120 - 30 + 50);
  EXPECT_EQ(g.messColour, 65280);
  EXPECT_EQ(g.messAlpha, 100);
}

}  // namespace
