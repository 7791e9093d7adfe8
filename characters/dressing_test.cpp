/*
 * Checks how a costume reaches the sprites: size, colour, sub-part frames, fading, the swap of a
 * limb graphic and the order of limbs in a pose. The tests write values straight into the game's
 * tables, run the dressing functions, and read the result from the display list and the player's
 * arrays. Some then call RenderFrame to show that rendering agrees with what dressing left behind.
 */
#include "characters/dressing.h"

#include <gtest/gtest.h>

#include "characters/costume.h"
#include "characters/figure_renderer.h"
#include "characters/figure_test_fixture.h"
#include "shell/display_objects.h"

namespace {

struct DressingTest : FigureTest {
  int Part(int limb, const char* name) { return ChildPart(g, Limb(limb), name); }
  bool Shown(int h) const { return g.display.visible[h] != 0; }
};

// With a size of 110 and a resY of 1.5 the default is 165, the editor's close-up 330 and the
// selection screen 123.75. Pages 31 and 35 lie just outside the move pages, 32 to 34, so both
// limits are tested.
TEST_F(DressingTest, FigureScaleFollowsTheScreen) {
  g.charScale[1][0] = 110;
  g.resY = 1.5;
  struct Case { int screen, page; double scale; } cases[] = {
      {kScreenGame, 0, 110},         {kScreenEditor, 32, 165},      {kScreenEditor, 34, 165},
      {kScreenEditor, 31, 330},      {kScreenEditor, 35, 330},      {kScreenEditSelect, 0, 123.75},
      {kScreenFramer, 0, 100},       {kScreenCourt, 0, 165},
  };
  for (const Case& c : cases) {
    g.screen = c.screen;
    g.screenPage = c.page;
    ApplyCostume(g, 1, kBody, 1, 1);
    EXPECT_DOUBLE_EQ(g.pScale[1], c.scale) << "screen " << c.screen << " page " << c.page;
  }
}

// The figure is at 80 percent. A bicep value of 120 widens the limb only, 1.2 x 0.8 = 0.96, and
// leaves its height at 0.8; a head value of 90 changes the height instead, 0.9 x 0.8 = 0.72, under
// a width of 0.8.
TEST_F(DressingTest, LimbWidthsSizeTheSpritesAndTheHeadTakesItsHeight) {
  g.charScale[1][0] = 80;
  g.charScale[1][kRightBicep] = 120;
  g.charScale[1][kHead] = 90;
  ApplyCostume(g, 1, kRightBicep, 1, 1);
  ApplyCostume(g, 1, kHead, 1, 1);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kRightBicep)], 0.96);
  EXPECT_DOUBLE_EQ(g.display.scaleY[Limb(kRightBicep)], 0.8);
  EXPECT_DOUBLE_EQ(g.pLimbWidth[1][kRightBicep], 0.96);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kHead)], 0.8);
  EXPECT_DOUBLE_EQ(g.display.scaleY[Limb(kHead)], 0.72);
  EXPECT_DOUBLE_EQ(g.pLimbWidth[1][kHead], 0.8);

  // The renderer keeps those proportions and adds the pose's size on top.
  g.frameS[0][kHead] = 50;
  RenderFrame(g, 1);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kRightBicep)], 0.96);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kHead)], 0.4);
  EXPECT_DOUBLE_EQ(g.display.scaleY[Limb(kHead)], 0.72);
}

// On the back view, head frame 1, hair 12 moves to 212 and headwear 5 to 105, while a beard shows
// frame 100 whatever its value. The cases go back, face, back to cover both directions of the
// turn.
TEST_F(DressingTest, HairHeadwearAndBeardFrameByTheHeadsView) {
  g.charLimb[1][1][kSlotHair] = 12;
  g.charLimb[1][1][kSlotHeadwear] = 5;
  g.charLimb[1][1][kSlotBeard] = 7;
  g.pAnimFrame[1] = 640;
  struct Case { int headF, hair, hat, beard; } cases[] = {{1, 212, 105, 100}, {2, 12, 5, 7}, {1, 212, 105, 100}};
  for (const Case& c : cases) {
    g.frameF[640][kHead] = c.headF;
    SetFrame(g, Part(kHead, "Hair"), 1);
    ApplyCostume(g, 1, kHead, 1, 1);
    EXPECT_EQ(g.display.frame[Part(kHead, "Hair")], c.hair);
    EXPECT_EQ(g.display.frame[Part(kHead, "Hat")], c.hat);
    EXPECT_EQ(g.display.frame[Part(kHead, "Beard")], c.beard);
    EXPECT_TRUE(Shown(Part(kHead, "Hair")));
  }
  // The renderer turns them as the view changes between back and face.
  for (const Case& c : cases) {
    g.frameF[640][kHead] = c.headF;
    for (const char* part : {"Hair", "Hat", "Beard"}) SetFrame(g, Part(kHead, part), 0);
    RenderFrame(g, 1);
    EXPECT_EQ(g.display.frame[Part(kHead, "Hair")], c.hair) << "head F " << c.headF;
    EXPECT_EQ(g.display.frame[Part(kHead, "Hat")], c.hat);
    EXPECT_EQ(g.display.frame[Part(kHead, "Beard")], c.beard);
  }
}

// The expected tint is the slot's colour divided by the limb's, channel by channel: 0.5 / 0.25 =
// 2. In the last case the limb's 0 and 0.01 count as 0.05, which gives 0.5 / 0.05 = 10 and 0.2 /
// 0.05 = 4.
TEST_F(DressingTest, PartsShowTheSlotsColourUnderTheLimbsTint) {
  struct Case { double slot[3], limb[3], tint[3]; } cases[] = {
      {{0.5, 0.8, 0.3}, {0.25, 0.8, 0.6}, {2, 1, 0.5}},
      {{0.7, 0.7, 0.7}, {0.7, 0.7, 0.7}, {1, 1, 1}},
      {{0.5, 0.2, 1}, {0, 0.01, 0.05}, {10, 4, 20}},  // a black limb does not make the tint endless
  };
  g.charLimb[1][1][kSlotShirt] = 1;
  for (const Case& c : cases) {
    double* slot[3] = {&g.charR[1][1][kSlotShirt], &g.charG[1][1][kSlotShirt], &g.charB[1][1][kSlotShirt]};
    double* limb[3] = {&g.charR[1][1][kBody], &g.charG[1][1][kBody], &g.charB[1][1][kBody]};
    for (int k = 0; k < 3; ++k) {
      *slot[k] = c.slot[k];
      *limb[k] = c.limb[k];
    }
    ApplyCostume(g, 1, kBody, 1, 1);
    const int shirt = Part(kBody, "Shirt");
    EXPECT_DOUBLE_EQ(g.display.red[shirt], c.tint[0]);
    EXPECT_DOUBLE_EQ(g.display.green[shirt], c.tint[1]);
    EXPECT_DOUBLE_EQ(g.display.blue[shirt], c.tint[2]);
    EXPECT_DOUBLE_EQ(g.display.red[Limb(kBody)], c.limb[0]);
  }
}

// The hair is shown first, so that the second call has to hide it and bring it back to frame 1.
TEST_F(DressingTest, AnEmptySlotHidesItsPartOnFrameOne) {
  g.charLimb[1][1][kSlotHair] = 30;
  ApplyCostume(g, 1, kHead, 1, 1);
  const int hair = Part(kHead, "Hair");
  EXPECT_TRUE(Shown(hair));
  g.charLimb[1][1][kSlotHair] = 0;
  g.charLimb[1][1][kSlotShoe] = 0;
  ApplyCostume(g, 1, kHead, 1, 1);
  ApplyCostume(g, 1, kLeftFoot, 1, 1);
  EXPECT_FALSE(Shown(hair));
  EXPECT_EQ(g.display.frame[hair], 1);
  EXPECT_FALSE(Shown(Part(kLeftFoot, "Shoe")));
}

// Outside the editor the stored 0.3 is neither used nor changed, and the part is fully opaque. In
// the editor each call adds 0.1, so the first gives 0.4 and ten more run into the limit of 1.
TEST_F(DressingTest, PartsFadeInOnTheCharacterEditorOnly) {
  g.charLimb[1][1][kSlotGlove] = 1;
  g.pLimbAlpha[1][kSlotGlove] = 0.3;
  ApplyCostume(g, 1, kRightHand, 1, 1);
  EXPECT_DOUBLE_EQ(g.display.alpha[Part(kRightHand, "Glove")], 1);
  EXPECT_DOUBLE_EQ(g.pLimbAlpha[1][kSlotGlove], 0.3);
  g.screen = kScreenEditor;
  ApplyCostume(g, 1, kRightHand, 1, 1);
  EXPECT_DOUBLE_EQ(g.display.alpha[Part(kRightHand, "Glove")], 0.4);
  for (int call = 0; call < 10; ++call) ApplyCostume(g, 1, kRightHand, 1, 1);
  EXPECT_DOUBLE_EQ(g.pLimbAlpha[1][kSlotGlove], 1);
}

TEST_F(DressingTest, ReplaceLimbKeepsTheDepthEntryAndRefreshesTheFace) {
  const size_t entries = g.unsortedEntities.size();
  const int id = g.pLimbID[1][kHead];
  const int live = g.display.live;
  g.pOldEyes[1] = g.pOldMouth[1] = g.pOldBlood[1] = 2;
  g.pLimbOldFrame[1][kHead] = 2;
  ReplaceLimb(g, 1, kHead, 42);
  EXPECT_EQ(g.display.live, live);  // the old sprite and its parts left the display
  EXPECT_EQ(ClipOf(Limb(kHead)), "Head42");
  EXPECT_EQ(g.unsortedEntities.size(), entries);
  EXPECT_EQ(g.pLimbID[1][kHead], id);
  EXPECT_EQ(g.unsortedEntities[id].sprite, Limb(kHead));
  EXPECT_EQ(g.pLimbOldFrame[1][kHead], -1);
  EXPECT_EQ(g.pOldEyes[1], -1);
  EXPECT_EQ(g.pOldMouth[1], -1);
  EXPECT_EQ(g.pOldBlood[1], -1);

  // The new sprite sorts where the old one did.
  g.pFilterZ[1] = 10;
  RenderFrame(g, 1);
  DepthSorting(g);
  const int shadow = g.pShadow[1] != 0 ? 1 : 0;  // the shadow sorts beneath the figure
  // Places in limbZ count from 1 and stack indexes from 0, hence the 1 taken off.
  EXPECT_EQ(DisplayStackIndex(g.display, Limb(kHead)), g.limbZ[kHead] - 1 + shadow);
}

// An unknown number falls back to the first graphic only in the sprite; the costume keeps the
// number it was given. Hips 0 is in its list and shows itself, though that list begins with 20.
TEST_F(DressingTest, AGraphicOutsideTheListShowsTheListsFirstGraphic) {
  struct Case { int limb, graphic; const char* clip; } cases[] = {
      {kHips, 99, "Hips20"}, {kHead, 0, "Head01"}, {kHead, 104, "Head01"}, {kRightHand, -2, "Hand01"},
      {kLeftFoot, 35, "Shin13"}, {kHips, 0, "Hips00"},
  };
  for (const Case& c : cases) {
    g.charLimb[1][1][c.limb] = c.graphic;
    ReplaceLimb(g, 1, c.limb, c.graphic);
    ApplyCostume(g, 1, c.limb, 1, 1);
    EXPECT_EQ(ClipOf(Limb(c.limb)), c.clip) << "limb " << c.limb << " graphic " << c.graphic;
    EXPECT_EQ(g.charLimb[1][1][c.limb], c.graphic);
  }
}

// Body 56 is a gap between matching values. The last check gives costume 1 a matching body and
// costume 2 another, and wearing costume 2 must answer 0.
TEST_F(DressingTest, BagginessAnswersForTheCostumeWorn) {
  struct Case { int body, answer; } cases[] = {{30, 2}, {31, 2}, {50, 2}, {55, 2}, {56, 0}, {57, 2}, {58, 2}, {29, 0}, {1, 0}};
  for (const Case& c : cases) {
    g.charLimb[1][1][kBody] = c.body;
    EXPECT_EQ(FindBagginess(g, 1), c.answer) << c.body;
  }
  g.charLimb[1][1][kBody] = 31;
  g.charLimb[1][2][kBody] = 29;
  g.pCostume[1] = 2;
  EXPECT_EQ(FindBagginess(g, 1), 0);
}

// A swapsWith of 0 means the order must stay as it was. Each case starts from the neutral order
// again, so no swap carries over, and a step forward followed by one back must restore it.
TEST_F(DressingTest, ChangeLimbZSwapsWithTheNeighbourAndStopsAtTheEnds) {
  const LimbReals neutral = g.frameZ[700];
  struct Case { int limb, dir; int swapsWith; } cases[] = {
      {kRightHand, 1, 0},        // already in front
      {kLeftForearm, -1, 0},     // already at the back
      {kHead, 1, kLeftFoot},     // 5 up to 6
      {kHead, -1, kBody},        // 5 down to 4
      {kHips, 0, 0},
  };
  for (const Case& c : cases) {
    g.frameZ[700] = neutral;
    ChangeLimbZ(g, 700, c.limb, c.dir);
    LimbReals expected = neutral;
    if (c.swapsWith) std::swap(expected[c.limb], expected[c.swapsWith]);
    EXPECT_EQ(g.frameZ[700], expected) << "limb " << c.limb << " dir " << c.dir;
  }
  g.frameZ[700] = neutral;
  ChangeLimbZ(g, 700, kBody, 1);
  ChangeLimbZ(g, 700, kBody, -1);
  EXPECT_EQ(g.frameZ[700], neutral);
}

}  // namespace
