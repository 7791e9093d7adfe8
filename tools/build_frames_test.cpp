/*
 * Checks the pose builder from three sides: the shipped frames must equal a fresh build of their
 * source, small inline sources must give exact limb values, and faulty sources must fail with a
 * message that names the line. Every test takes its path through BuildPoseLibrary, which fills the
 * fixture's tables and its error string. The limbs are loaded into those tables first, and the
 * frame arrays are read only after a build has succeeded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/pose_source.h"
#include "platform/file_io.h"

namespace {

struct BuildFramesTest : ::testing::Test {
  // GoogleTest makes a new fixture object for each test, so frames built by one test never show up
  // in another.
  std::unique_ptr<FigureTables> t = std::make_unique<FigureTables>();
  std::string errors;
  void SetUp() override { LoadLimbs(*t); }
};

TEST_F(BuildFramesTest, ShippedFramesFileIsWhatItsSourceBuilds) {
  std::string source, shipped;
  ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/poses.txt", source));
  ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/Frames.txt", shipped));
  ASSERT_TRUE(BuildPoseLibrary(*t, source, errors)) << errors;
  EXPECT_GE(t->no_frames, 1340);
  // Comparing inside EXPECT_TRUE keeps a failure down to the short hint; EXPECT_EQ would print the
  // contents of both files.
  EXPECT_TRUE(FramesText(*t) == shipped) << "data/Frames.txt is stale: run build_frames";
}

TEST_F(BuildFramesTest, BlocksStartFromTheirBaseAndChangeOnlyTheLimbsTheyName) {
  // The depths of a finished pose must hold each of 1..13 once. Giving the head z 4 alone is
  // refused, as the error cases show, so the body takes z 5 in the same block and the two trade
  // places.
  const std::string source =
      "last 20\n"
      "pose 4 lean  # a comment\n"
      "  body a 10.5 x -2\n"
      "  head f 1 z 4\n"
      "  body z 5\n"
      "pose 6 lean further\n"
      "  from 4\n"
      "  body a 20\n"
      "  lhand d -1 s 80 y 3\n";
  ASSERT_TRUE(BuildPoseLibrary(*t, source, errors)) << errors;
  EXPECT_EQ(t->no_frames, 20);
  EXPECT_EQ(t->frameA[4][kBody], 10.5);
  EXPECT_EQ(t->frameX[4][kBody], -2);
  EXPECT_EQ(t->frameF[4][kHead], 1);
  // Pose 6 never mentions the head, so this 4 can only have come over from pose 4 through "from
  // 4".
  EXPECT_EQ(t->frameZ[6][kHead], 4);
  EXPECT_EQ(t->frameA[6][kBody], 20);
  EXPECT_EQ(t->frameX[6][kBody], -2);
  EXPECT_EQ(t->frameD[6][kLeftHand], -1);
  EXPECT_EQ(t->frameS[6][kLeftHand], 80);
  EXPECT_EQ(t->frameY[6][kLeftHand], 3);
  // No block builds frame 5, yet it lies within "last 20", so it must hold the neutral figure and
  // nothing of its neighbours 4 and 6.
  EXPECT_EQ(t->frameA[5][kBody], 0);
  EXPECT_EQ(t->frameF[5][kHead], NeutralLimb(kHead).f);
}

TEST_F(BuildFramesTest, MirrorSwapsTheSidesAsDrawnAndBetweenBlendsTwoFrames) {
  const std::string source =
      "last 20\n"
      "pose 4 stride\n"
      "  rthigh a -20 y 2\n"
      "  lthigh a 14\n"
      "  rbicep a 25 x 3\n"
      "  lbicep a 30\n"  // drawn flipped: this swings the far arm forward
      "  lhand f 9\n"
      "pose 5 the other stride\n"
      "  mirror 4\n"
      "  head a 3\n"
      "pose 6 passing\n"
      "  between 4 5\n"
      "pose 7 a quarter on\n"
      "  between 4 5 25\n";
  ASSERT_TRUE(BuildPoseLibrary(*t, source, errors)) << errors;
  // Thigh angles change sides with their sign kept: the right thigh's -20 and y 2 arrive on the
  // left, and the left's 14 and unset y arrive on the right.
  EXPECT_EQ(t->frameA[5][kLeftThigh], -20);
  EXPECT_EQ(t->frameY[5][kLeftThigh], 2);
  EXPECT_EQ(t->frameA[5][kRightThigh], 14);
  EXPECT_EQ(t->frameY[5][kRightThigh], 0);
  // The near arm takes the far arm's forward swing, so its angle changes sign with the flip.
  EXPECT_EQ(t->frameA[5][kRightBicep], -30);
  // The right bicep's 25 turns into -25 on the left, while its x offset of 3 crosses over
  // unchanged.
  EXPECT_EQ(t->frameA[5][kLeftBicep], -25);
  EXPECT_EQ(t->frameX[5][kLeftBicep], 3);
  // Each side keeps its own mirror, size, view and depth, and the block still edits on top.
  EXPECT_EQ(t->frameD[5][kLeftBicep], -1);
  EXPECT_EQ(t->frameS[5][kLeftThigh], NeutralLimb(kLeftThigh).s);
  EXPECT_EQ(t->frameF[5][kLeftHand], 9);
  EXPECT_EQ(t->frameZ[5][kRightBicep], NeutralLimb(kRightBicep).z);
  EXPECT_EQ(t->frameA[5][kHead], 3);

  // With no percentage the blend is halfway: the right thigh has -20 in frame 4 and 14 in frame 5,
  // giving -3, and the head's 0 and 3 give 1.5.
  EXPECT_EQ(t->frameA[6][kRightThigh], -3);
  EXPECT_EQ(t->frameA[6][kHead], 1.5);
  EXPECT_EQ(t->frameY[6][kRightThigh], 1);
  // 25 percent of the way from frame 4 to frame 5 is -20 + 0.25 * 34 = -11.5.
  EXPECT_EQ(t->frameA[7][kRightThigh], -11.5);
  EXPECT_EQ(t->frameF[7][kLeftHand], 9);
}

TEST_F(BuildFramesTest, SourceErrorsNameTheirLine) {
  // Line numbers count from 1. A bad limb line is reported at its own line, but a clash of depths
  // is reported at the pose's line, 2 rather than 3, because it concerns the block as a whole. A
  // "last" number too large to hold counts as no "last" line at all.
  struct Case { const char* source; const char* error; } cases[] = {
      {"pose 1 idle\n", "no line \"last <frame>\""},
      {"last 10\npose 11 too far\n", "poses.txt:2: pose 11 lies outside frames 0..10"},
      {"last 10\npose 1 a\npose 1 b\n", "poses.txt:3: pose 1 is built twice"},
      {"last 10\npose 1 a\n  elbow a 3\n", "poses.txt:3: unknown word \"elbow\""},
      {"last 10\npose 1 a\n  rhand f 13\n", "poses.txt:3: the view f of rhand lies in 1..12"},
      {"last 10\npose 1 a\n  rhand d 0\n", "poses.txt:3: a mirror d is 1 or -1"},
      {"last 10\npose 1 a\n  rhand q 1\n", "poses.txt:3: unknown field \"q\""},
      {"last 10\npose 1 a\n  rhand a\n", "poses.txt:3: expected: <limb> <field> <value>"},
      {"last 10\npose 1 a\n  rhand a ten\n", "poses.txt:3: \"ten\" is not a number"},
      {"last 10\npose 1 a\n  head z 4\n", "poses.txt:2: pose 1: the depths z do not give each of 1..13 once"},
      {"last 10\npose 1 a\n  from 2\npose 2 b\n", "poses.txt:3: pose 1 starts from pose 2, which is built later"},
      {"last 10\npose 1 a\n  head a 1\n  from 0\n", "poses.txt:4: \"from\" must come before the block's limbs"},
      {"last 10\n  head a 1\n", "poses.txt:2: a limb line outside a pose block"},
      {"last 10\npose 1 a\nlast 12\n", "poses.txt:3: \"last\" comes once, before the first pose"},
      {"last 10\npose 1 a\n  mirror 2\npose 2 b\n", "poses.txt:3: pose 1 starts from pose 2, which is built later"},
      {"last 10\npose 1 a\n  between 0 2\npose 2 b\n", "poses.txt:3: pose 1 starts from pose 2, which is built later"},
      {"last 10\npose 1 a\n  from 0\n  mirror 0\n", "poses.txt:4: a block starts from one frame only"},
      {"last 10\npose 1 a\n  between 0\n", "poses.txt:3: expected: between <frame> <frame> [<percent>]"},
      {"last 10\npose 1 a\n  between 0 11\n", "poses.txt:3: expected: between"},
      {"last 10\n  mirror 0\n", "poses.txt:2: \"mirror\" outside a pose block"},
      // Values a fuzzer finds: each once overflowed a conversion to a whole number.
      {"last 10\npose 1 a\n  rhand f 1e300\n", "poses.txt:3: \"1e300\" lies past +/-1000000"},
      {"last 10\npose 1 a\n  rhand f 1e5\n", "poses.txt:3: the view f of rhand lies in 1..12"},
      {"last 10\npose 1 a\n  rhand d -1e300\n", "poses.txt:3: \"-1e300\" lies past"},
      {"last 10\npose 1 a\n  head z 3e9\n", "poses.txt:3: \"3e9\" lies past"},
      {"last 10\npose 1 a\n  head z 1e5\n", "poses.txt:2: pose 1: the depths z do not give each of 1..13 once"},
      {"last 10\npose 1 a\n  between 0 2 1e308\n", "poses.txt:3: expected: between"},
      {"last 99999999999999999999\n", "no line \"last <frame>\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_FALSE(BuildPoseLibrary(*t, c.source, errors));
    // Looks for the expected text anywhere in the errors, so a case may give just the start of a
    // long message.
    EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
  }
}

}  // namespace
