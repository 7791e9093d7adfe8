/*
 * Checks the loaded limb tables and the lookups that read them. The fixture loads the limbs and
 * sizes the frames before each test. The tests then compare clip names by graphic number, the
 * parent and draw order, and the bind variant chosen from a parent's frame.
 */
#include "characters/limb_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/pose_library.h"
#include "platform/headless/game_fixture.h"

namespace {

struct LimbTableTest : GameTest {
  void SetUp() override {
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
  }
};

TEST_F(LimbTableTest, GraphicListsNameTheirClipsInGraphicOrder) {
  // The lengths count position 0, blank or not: the thigh has 22 clips and a length of 23.
  struct Case { int limb; size_t length; int graphic; const char* clip; } cases[] = {
      {kHips, 18, 0, "Hips00"},          {kHips, 18, 1, "Hips20"},         {kHips, 18, 17, "Hips30"},
      {kBody, 59, 0, "Body00"},          {kBody, 59, 12, "Body63"},        {kBody, 59, 49, "Body03"},
      {kBody, 59, 58, "Body80"},         {kHead, 104, 7, "Head07"},        {kHead, 104, 103, "Head103"},
      {kRightThigh, 23, 1, "Thigh01"},   {kRightThigh, 23, 22, "Thigh27"}, {kLeftThigh, 23, 7, "Thigh14"},
      {kRightFoot, 35, 1, "Shin13"},     {kLeftFoot, 35, 34, "Shin36"},    {kRightBicep, 18, 2, "Bicep07"},
      {kLeftBicep, 18, 17, "Bicep20"},   {kRightForearm, 18, 1, "Forearm00"},
      {kLeftForearm, 18, 10, "Forearm10"}, {kRightHand, 7, 2, "Hand04"}, {kLeftHand, 7, 6, "Hand06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // A wrong length ends the test here, before the next line could index past the end of the
    // list.
    ASSERT_EQ(g.limbCostume[c.limb].size(), c.length);
    EXPECT_EQ(g.limbCostume[c.limb][c.graphic], c.clip);
    EXPECT_EQ(LimbClip(g, c.limb, c.graphic), c.clip);
  }
  // Graphic 0 names no clip outside the hips and body, and a number from a damaged record shows
  // the first graphic.
  EXPECT_EQ(g.limbCostume[kHead][0], "");
  EXPECT_EQ(LimbClip(g, kHead, 0), "Head01");
  // The hand list has 7 entries, so 7 is the first number past its end.
  EXPECT_EQ(LimbClip(g, kRightHand, 7), "Hand01");
  // The body has a clip at position 0, yet the fallback is position 1.
  EXPECT_EQ(LimbClip(g, kBody, -3), "Body01");
}

TEST_F(LimbTableTest, ParentsComeFirstAndTheNeutralPoseDrawsInTheDefaultOrder) {
  // Turns the limb-to-z table round into z-to-limb. If two limbs shared a z, some other slot would
  // stay 0 and give the blank name of row 0, which fails the name comparison below.
  std::vector<int> byZ(kNoLimbs + 1, 0);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    // With parents numbered lower, a pass in rising limb order meets each parent before its
    // children.
    EXPECT_LT(g.limbParent[limb], limb);
    EXPECT_EQ(g.frameZ[0][limb], g.limbZ[limb]);
    byZ[g.limbZ[limb]] = limb;
  }
  const std::vector<std::string> backToFront = {
      "Left Forearm", "Left Bicep", "Left Hand", "Body", "Head", "Left Foot", "Left Thigh",
      "Right Foot", "Right Thigh", "Hips", "Right Forearm", "Right Bicep", "Right Hand"};
  for (int z = 1; z <= kNoLimbs; ++z) EXPECT_EQ(g.limbName[byZ[z]], backToFront[z - 1]) << z;
}

TEST_F(LimbTableTest, ChildrenOfHipsAndBodyHangByTheirParentsView) {
  // The hips and body get different frames, so a variant taken from the wrong parent shows up. The
  // thigh's 2 is there for the foot to ignore.
  g.frameF[5][kHips] = 3;
  g.frameF[5][kBody] = 2;
  g.frameF[5][kRightThigh] = 2;
  EXPECT_EQ(BindVariant(g, 5, kRightThigh), 3);
  EXPECT_EQ(g.limbBindAngle[kRightThigh][3], -37);
  EXPECT_EQ(g.limbBindDistance[kLeftThigh][3], -12);
  EXPECT_EQ(BindVariant(g, 5, kHead), 2);
  EXPECT_EQ(g.limbBindDistance[kHead][2], 49);
  EXPECT_EQ(BindVariant(g, 5, kLeftBicep), 2);
  EXPECT_EQ(g.limbBindAngle[kLeftBicep][2], -1);
  EXPECT_EQ(BindVariant(g, 5, kRightFoot), 1);  // a thigh's view does not move the foot
  for (int v = 1; v <= kBindVariants; ++v) EXPECT_EQ(g.limbBindDistance[kRightHand][v], -22);
}

}  // namespace
