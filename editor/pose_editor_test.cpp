/*
 * Drives the pose editor through its screen handler and checks what keys, mouse clicks and saving
 * do to the pose tables, the three figures and the text lines. The fixture enters the editor from
 * the title. Each test then sets input flags in the shared game state, runs frames, and reads the
 * result back from that same state. Many keys start a hold, counted down in keytim, during which
 * further keys are ignored, so the frame counts between steps matter: cut them short and the next
 * key may be passed over.
 */
#include "editor/pose_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "characters/started_cast_fixture.h"
#include "shell/game.h"

namespace {

struct PoseEditorTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    RegisterPoseEditorArt(g.assets);
    RegisterPoseEditorScreens(g);
    g.keyF = 1;  // the title's key to the pose editor
    g.screenHandler(g);
    // F also steps a limb's view inside the editor, so it is released before the first editor
    // frame runs.
    g.keyF = 0;
    ASSERT_EQ(g.screen, kScreenFramer);
    Frames(10);  // the opening input hold runs out
    ASSERT_EQ(g.keytim, 0);
  }
  // The screen is tested before each call, so once an input has left the editor the remaining
  // frames are dropped instead of running another screen's handler.
  void Frames(int n) {
    for (int i = 0; i < n && g.screen == kScreenFramer; ++i) g.screenHandler(g);
  }
  // Holds a key flag for one frame, then lets the hold it started run out.
  void Tap(int& key) {
    key = 1;
    Frames(1);
    key = 0;
    // The flag is up again by now, so these frames only count the hold down and the key has acted
    // once.
    Frames(12);
  }
  // Holds a key flag for `n` frames and counts how often `probe` changed meanwhile.
  template <typename Probe>
  int HoldCounting(int& key, int n, Probe probe) {
    // Each frame is compared with the one before, so two changes within one frame count as one.
    // The last hold may still be running on return: a caller that goes on to another waiting key
    // must run frames first.
    key = 1;
    int changes = 0;
    auto last = probe();
    for (int i = 0; i < n; ++i) {
      Frames(1);
      if (probe() != last) ++changes;
      last = probe();
    }
    key = 0;
    return changes;
  }
  // Lasts a single frame and, unlike Tap, leaves the hold it started running. The pointer takes
  // whole pixels, so a fraction in the place given is cut off.
  void PressAt(double x, double y) {
    g.cClick = 1;
    g.cPointerX = static_cast<int>(x);
    g.cPointerY = static_cast<int>(y);
    Frames(1);
    g.cClick = 0;
  }
  // Follows the figure in focus, so after a partner is selected this no longer reads the lead's
  // frame.
  int Frame() const { return g.pAnimFrame[g.cycFoc]; }
  // A slot is the editor's own line number; textMessage turns it into the handle under which the
  // display keeps the text.
  std::string Text(int slot) const { return g.display.text[g.textMessage[slot]]; }
  bool Shown(int slot) const { return g.display.visible[g.textMessage[slot]]; }
};

TEST_F(PoseEditorTest, OpensWithThreeFiguresOnTheGrid) {
  EXPECT_EQ(g.no_plays, 3);
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(g.pChar[v], v);
  // All places are measured from the screen's middle: at 800 by 600, for instance, figure 3 would
  // stand at x 450 and y 400.
  const double mid = g.screenWidth / 2.0, feet = g.screenHeight / 2.0 + 100;
  EXPECT_DOUBLE_EQ(g.pX[1], mid);
  EXPECT_DOUBLE_EQ(g.pX[2], mid + 200);
  EXPECT_DOUBLE_EQ(g.pX[3], mid + 50);
  EXPECT_DOUBLE_EQ(g.pY[3], feet);
  EXPECT_EQ(g.pDir[1], 1);
  EXPECT_EQ(g.pDir[2], 1);
  EXPECT_EQ(g.pDir[3], -1);
  ASSERT_TRUE(ValidHandle(g.display, g.gGrid));
  EXPECT_EQ(g.assets.entries[g.display.asset[g.gGrid]].name, "Grid");
  // The grid lies behind every limb.
  const int grid = DisplayStackIndex(g.display, g.gGrid);
  for (int v = 1; v <= 3; ++v) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_LT(grid, DisplayStackIndex(g.display, g.pLimb[v][limb]));
  }
  EXPECT_EQ(Text(1), "Frame: " + std::to_string(g.pAnimFrame[1]));
  EXPECT_EQ(Text(2), "Limb: Hips (" + std::to_string(g.frameF[g.pAnimFrame[1]][1]) + ")");
  EXPECT_EQ(Text(9), "FRAME");
  EXPECT_EQ(Text(10), "SAVE");
  // Slots 6 and 7 carry the place and angle lines of position mode, and the editor opens in frame
  // mode.
  EXPECT_FALSE(Shown(6));
  EXPECT_FALSE(Shown(7));
}

TEST_F(PoseEditorTest, FrameStepsWrapRoundTheLibrary) {
  struct Case { int from; int space; bool plus; int to; };
  const int last = g.no_frames;
  // Space makes the step ten. A step past either end lands on the opposite end and drops the
  // remainder: 5 minus 10 gives the last frame, not the fifth from the end, and last - 5 plus 10
  // gives 0, not 4.
  const Case cases[] = {
      {0, 0, false, last}, {last, 0, true, 0}, {last - 5, 1, true, 0}, {5, 1, false, last}, {40, 1, true, 50},
      {40, 0, false, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.plus ? " plus" : " minus") << " space " << c.space);
    g.pAnimFrame[1] = c.from;
    g.keySpace = c.space;
    Tap(c.plus ? g.keyPlus : g.keyMinus);
    EXPECT_EQ(Frame(), c.to);
  }
  g.keySpace = 0;
  g.pAnimFrame[1] = 100;
  EXPECT_EQ(HoldCounting(g.keyPlus, 20, [&] { return Frame(); }), 10) << "a held key steps every other frame";
  // The held key has brought the frame from 100 to 110, so 109 shows that minus alone acted; with
  // both acting it would read 110 again.
  g.keyMinus = g.keyPlus = 1;
  Frames(1);
  EXPECT_EQ(Frame(), 109) << "minus is tested first and holds plus off";
}

TEST_F(PoseEditorTest, KeysThatWaitDoNothingInTheFirstFrames) {
  DetachHandler(g);
  OpenFramerScreen(g);
  const int f = Frame();
  g.keyPlus = 1;
  g.cRight = 1;
  const double angle = g.frameA[f][kHips];
  // Reopening starts the hold afresh. For nine frames plus is ignored while right turns the hips
  // by 5 each frame, 9 x 5 = 45; the tenth frame lets plus through.
  for (int i = 0; i < 9; ++i) g.screenHandler(g);
  EXPECT_EQ(Frame(), f) << "plus waits for the hold";
  EXPECT_DOUBLE_EQ(g.frameA[f][kHips], angle + 45) << "turning acts at once";
  g.screenHandler(g);
  EXPECT_EQ(Frame(), f + 1);
}

TEST_F(PoseEditorTest, FigureTwoPreviewsTheLeadFrameAndTheNext) {
  g.pAnimFrame[1] = g.no_frames;
  // Longer than one turn of the timer, so figure 2 has taken up the lead's new frame before the
  // counting starts.
  Frames(30);
  // One turn of its timer: ten frames of the lead's frame, eleven of the next.
  std::array<int, 2> seen{};
  // The window is exactly one turn long, so the counts come out as 10 and 11 wherever in the turn
  // it begins.
  for (int i = 0; i < 21; ++i) {
    Frames(1);
    if (g.pAnimFrame[2] == g.no_frames) ++seen[0];
    if (g.pAnimFrame[2] == 0) ++seen[1];
  }
  EXPECT_EQ(seen[0], 10);
  EXPECT_EQ(seen[1], 11) << "the frame after the last is 0";

  // The partner selected with the mouse steps its own frame; the lead stays.
  Frames(1);
  const int hips3 = g.pLimb[3][kHips];
  const int lead = g.pAnimFrame[1];
  g.pAnimFrame[3] = 7;
  PressAt(g.display.x[hips3], g.display.y[hips3]);
  ASSERT_EQ(g.cycFoc, 3);
  EXPECT_LT(g.pLimbAlpha[3][kHead], 1) << "the newly chosen figure is highlighted";
  // The click started a hold of its own, and plus would be ignored until it has run out.
  Frames(12);
  Tap(g.keyPlus);
  EXPECT_EQ(g.pAnimFrame[3], 8);
  EXPECT_EQ(g.pAnimFrame[1], lead);
}

TEST_F(PoseEditorTest, MouseSelectsTheHighestNumberedLimbUnderThePointer) {
  // The neutral pose hangs the biceps, forearms and hands apart; the right bicep's origin alone.
  Frames(2);
  const int bicep = g.pLimb[1][kRightBicep];
  PressAt(g.display.x[bicep], g.display.y[bicep]);
  EXPECT_EQ(g.cycFoc, 1);
  EXPECT_EQ(g.foc, kRightBicep);
  EXPECT_EQ(g.keytim, 5);
  EXPECT_EQ(platform.soundsPlayed(g.sClick), 1);
  // Two limbs on one point: the later one wins.
  const int hand = g.pLimb[1][kLeftHand];
  g.display.x[g.pLimb[1][kLeftForearm]] = g.display.x[hand];
  g.display.y[g.pLimb[1][kLeftForearm]] = g.display.y[hand];
  // This click comes while the first one's hold is still running, so picking a limb must not wait
  // for keytim.
  g.cClick = 1;
  g.cPointerX = static_cast<int>(g.display.x[hand]);
  g.cPointerY = static_cast<int>(g.display.y[hand]);
  g.screenHandler(g);
  EXPECT_EQ(g.foc, kLeftHand);
}

TEST_F(PoseEditorTest, ArrowsTurnAndSelectLimbs) {
  const int f = Frame();
  struct Case { int limb; double* key; double change; };
  // The sign depends on the limb as well as the arrow: right adds 5 to the hips and the head but
  // takes 5 from the thigh and the hand, so left gives the head -5 and the hand +5.
  const Case cases[] = {
      {kHips, &g.cRight, 5}, {kHead, &g.cLeft, -5}, {kRightThigh, &g.cRight, -5}, {kLeftHand, &g.cLeft, 5},
  };
  for (const Case& c : cases) {
    g.foc = c.limb;
    const double before = g.frameA[f][c.limb];
    *c.key = 1;
    Frames(1);
    *c.key = 0;
    EXPECT_DOUBLE_EQ(g.frameA[f][c.limb] - before, c.change) << "limb " << c.limb;
  }
  Frames(10);
  g.foc = 1;
  g.cUp = 1;
  Frames(1);
  g.cUp = 0;
  EXPECT_EQ(g.foc, kNoLimbs) << "up from the hips comes round to the last limb";
  EXPECT_LT(g.pLimbAlpha[1][kNoLimbs], 1);
  Frames(10);
  g.cDown = 1;
  Frames(1);
  g.cDown = 0;
  EXPECT_EQ(g.foc, 1);
}

TEST_F(PoseEditorTest, DFlipsTheLimbAndEveryLimbBelowIt) {
  const int f = Frame();
  struct Case { int limb; std::array<int, 13> flipped; };
  const Case cases[] = {
      {kHips, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {kRightBicep, {8, 9, 10}},
      {kRightThigh, {4, 5}},
      {kLeftHand, {13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limb " << c.limb);
    // Copied afresh for each case because earlier flips stay in the row: limbs 8, 9 and 10 are
    // turned by the hips case and turned back by the bicep case.
    const LimbInts before = g.frameD[f];
    g.foc = c.limb;
    Tap(g.keyD);
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      const bool flips = std::find(c.flipped.begin(), c.flipped.end(), limb) != c.flipped.end();
      EXPECT_EQ(g.frameD[f][limb], flips ? -before[limb] : before[limb]) << "limb " << limb;
    }
  }
}

TEST_F(PoseEditorTest, FStaysInsideEachLimbsViewsAndRepeatsByLimb) {
  const int f = Frame();
  g.foc = kRightForearm;
  Tap(g.keyF);
  EXPECT_EQ(g.frameF[f][kRightForearm], 1);

  g.foc = kLeftHand;
  g.frameF[f][kLeftHand] = 1;
  std::array<int, 12> views{};
  // Views are numbered from 1, so twelve taps from view 1 pass through 2 to 12 and come back to 1
  // without touching 0.
  for (int i = 0; i < 12; ++i) {
    Tap(g.keyF);
    views[i] = g.frameF[f][kLeftHand];
  }
  EXPECT_EQ(views, (std::array<int, 12>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));

  g.foc = kHead;
  g.frameF[f][kHead] = 2;
  Tap(g.keyF);
  EXPECT_EQ(g.frameF[f][kHead], 1) << "the head has two views";

  g.foc = kLeftHand;
  EXPECT_EQ(HoldCounting(g.keyF, 20, [&] { return g.frameF[f][kLeftHand]; }), 10) << "a hand every 2 frames";
  Frames(12);
  g.foc = kBody;
  // Twenty frames at one step in five give steps on frames 1, 6, 11 and 16. The body needs more
  // than one view for these to show as changes.
  EXPECT_EQ(HoldCounting(g.keyF, 20, [&] { return g.frameF[f][kBody]; }), 4) << "any other limb every 5";
}

TEST_F(PoseEditorTest, ZSwapsWithTheNeighbourAndStopsAtTheEnds) {
  const int f = Frame();
  // Gives 0 when no limb has that Z, which cannot be mistaken for a limb since they are numbered
  // from 1.
  const auto limbAtZ = [&](int z) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      if (g.frameZ[f][limb] == z) return limb;
    }
    return 0;
  };
  struct Case { int z; double* key; int expectZ; };
  // Right and up raise Z, left and down lower it. A step from 6 to 7 must hand 6 to the limb that
  // had 7, while 13 and 1 have no neighbour beyond them and stay.
  const Case cases[] = {{13, &g.cRight, 13}, {1, &g.cLeft, 1}, {1, &g.cDown, 1}, {6, &g.cUp, 7}, {6, &g.cLeft, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Z " << c.z);
    const int limb = limbAtZ(c.z);
    ASSERT_GT(limb, 0);
    g.foc = limb;
    const double angle = g.frameA[f][limb], size = g.frameS[f][limb];
    g.keyZ = 1;
    *c.key = 1;
    Frames(1);
    *c.key = 0;
    g.keyZ = 0;
    Frames(6);
    EXPECT_EQ(g.frameZ[f][limb], c.expectZ);
    EXPECT_DOUBLE_EQ(g.frameA[f][limb], angle) << "the arrow turns nothing while Z is held";
    EXPECT_DOUBLE_EQ(g.frameS[f][limb], size);
    LimbReals sorted = g.frameZ[f];
    // Entry 0 belongs to no limb and is left out. Once sorted, a shared place shows up at once:
    // two limbs at 6 and none at 7 would leave 6 in entry 7.
    std::sort(sorted.begin() + 1, sorted.end());
    for (int z = 1; z <= kNoLimbs; ++z) EXPECT_EQ(sorted[z], z) << "the draw order stays a permutation";
  }
}

TEST_F(PoseEditorTest, BackspaceClearsPlaceTurnAndSizeOnly) {
  const int f = Frame();
  g.foc = kRightBicep;
  g.frameX[f][kRightBicep] = 3;
  g.frameY[f][kRightBicep] = -4;
  g.frameA[f][kRightBicep] = 50;
  g.frameS[f][kRightBicep] = 120;
  g.frameD[f][kRightBicep] = -1;
  g.frameF[f][kRightBicep] = 2;
  const double z = g.frameZ[f][kRightBicep];
  Tap(g.keyDelete);
  EXPECT_EQ(g.frameX[f][kRightBicep], 0);
  EXPECT_EQ(g.frameY[f][kRightBicep], 0);
  EXPECT_EQ(g.frameA[f][kRightBicep], 0);
  EXPECT_EQ(g.frameS[f][kRightBicep], 100);
  EXPECT_EQ(g.frameZ[f][kRightBicep], z);
  EXPECT_EQ(g.frameD[f][kRightBicep], -1);
  EXPECT_EQ(g.frameF[f][kRightBicep], 2);

  // P and S with the arrows move and size the limb by one a frame.
  g.keyP = 1;
  g.cRight = g.cDown = 1;
  Frames(3);
  g.keyP = 0;
  g.keyS = 1;
  // Down is let go so that right alone sizes the limb, from 100 to 102 in two frames.
  g.cDown = 0;
  Frames(2);
  g.keyS = g.cRight = 0;
  EXPECT_EQ(g.frameX[f][kRightBicep], 3);
  EXPECT_EQ(g.frameY[f][kRightBicep], 3);
  EXPECT_EQ(g.frameS[f][kRightBicep], 102);
  // Right was held for five frames in all, which would have turned the limb by 25 had P and S not
  // claimed the arrow.
  EXPECT_EQ(g.frameA[f][kRightBicep], 0);
}

TEST_F(PoseEditorTest, PastedHalvesKeepTheDrawOrder) {
  // Frame 10 holds a pose of its own, Z included; frame 20 is neutral with its Z reversed.
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    g.frameX[10][limb] = limb;
    g.frameA[10][limb] = 10.5 * limb;
    g.frameS[10][limb] = 90 + limb;
    g.frameF[10][limb] = 1;
    g.frameD[10][limb] = -1;
    g.frameZ[10][limb] = limb;
    g.frameZ[20][limb] = kLimbRows - limb;
  }
  // Compares frame 20 with the rows its two halves should now match; Z is checked apart, as it is
  // either all frame 10's or all still reversed.
  const auto check = [&](int upperFrom, int lowerFrom, bool zFrom10) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      const int from = UpperBodyLimb(limb) ? upperFrom : lowerFrom;
      EXPECT_EQ(g.frameA[20][limb], g.frameA[from][limb]) << "limb " << limb;
      EXPECT_EQ(g.frameD[20][limb], g.frameD[from][limb]) << "limb " << limb;
      EXPECT_EQ(g.frameZ[20][limb], zFrom10 ? limb : kLimbRows - limb) << "limb " << limb;
    }
  };
  const LimbReals neutralA = g.frameA[20];
  g.pAnimFrame[1] = 10;
  Tap(g.keyNum[1]);
  // The clipboard is a frame number, not a copy of the pose, so a paste reads the row as it stands
  // at that moment.
  EXPECT_EQ(g.frameClipboard, 10);
  g.pAnimFrame[1] = 20;
  // Key 3 pastes the upper limbs, key 4 the lower ones, key 2 everything. The halves leave Z alone
  // because mixing two orders gives duplicates: hand 10 would bring Z 10 while thigh 4, reversed,
  // already has 14 - 4 = 10.
  Tap(g.keyNum[3]);
  check(10, 21, false);  // row 21 is still neutral, as 20 was
  EXPECT_EQ(g.frameA[20][kHips], neutralA[kHips]);
  Tap(g.keyNum[4]);
  check(10, 10, false);
  Tap(g.keyNum[2]);
  check(10, 10, true);
  EXPECT_EQ(platform.soundsPlayed(g.sClick), 4);
}

TEST_F(PoseEditorTest, PastingBeforeAnyCopyPastesFrameZero) {
  DetachHandler(g);
  // Zero is also a real frame, so an unused clipboard is not an empty one; the head angle of 33
  // marks frame 0 as the source.
  g.frameClipboard = 0;
  g.frameA[0][kHead] = 33;
  g.screen = kScreenTitles;
  OpenFramerScreen(g);
  Frames(10);
  g.pAnimFrame[1] = 30;
  Tap(g.keyNum[2]);
  EXPECT_EQ(g.frameA[30][kHead], 33);
}

TEST_F(PoseEditorTest, PositionModePlacesTheFigures) {
  PressAt(g.screenWidth - kFramerModeInset * g.resX, kFramerModeY * g.resY);
  ASSERT_EQ(g.optEditMode, 1);
  EXPECT_EQ(Text(9), "POSITION");
  Frames(12);
  EXPECT_EQ(Text(6), "EnemyX: 50 EnemyY: 0");
  g.cycFoc = 3;
  g.cRight = g.cUp = 1;
  // Two frames at 5 pixels each take x from 50 to 60 and, since y grows downwards, y from 0 to
  // -10.
  Frames(2);
  g.cRight = g.cUp = 0;
  Frames(1);
  EXPECT_EQ(Text(6), "EnemyX: 60 EnemyY: -10");
  EXPECT_EQ(Text(1).rfind("Frame: ", 0), 0u) << "the frame's lines stay";

  const double z = g.pZ[3];
  g.keyZ = 1;
  g.cLeft = 1;
  Frames(4);
  g.keyZ = g.cLeft = 0;
  EXPECT_DOUBLE_EQ(g.pZ[3], z - 4) << "Z with an arrow repeats every frame";
  EXPECT_DOUBLE_EQ(g.pX[3], g.screenWidth / 2.0 + 60) << "the arrow does not also move it";
  EXPECT_EQ(Text(7), "Angle: 0 Z: " + std::to_string(static_cast<int>(z - 4)));

  g.keyA = 1;
  g.cRight = 1;
  Frames(2);
  g.keyA = g.cRight = 0;
  EXPECT_DOUBLE_EQ(g.pA[3], 10);

  Tap(g.keyD);
  EXPECT_EQ(g.pDir[3], 1);

  // Figures 1 and 2 are both pushed aside to show how far the reset reaches: 1 and 3 go back to
  // their opening places, while 2 keeps its 200 + 30 = 230.
  g.pX[2] += 30;
  g.pX[1] += 30;
  Tap(g.keyDelete);
  EXPECT_DOUBLE_EQ(g.pX[1], g.screenWidth / 2.0);
  EXPECT_DOUBLE_EQ(g.pX[3], g.screenWidth / 2.0 + 50);
  EXPECT_DOUBLE_EQ(g.pY[3], g.screenHeight / 2.0 + 100);
  EXPECT_DOUBLE_EQ(g.pX[2], g.screenWidth / 2.0 + 230) << "figure 2 stays";
}

TEST_F(PoseEditorTest, SaveWritesTheWholeLibraryThatReadsBackIdentically) {
  const int f = Frame();
  g.foc = kRightHand;
  // A third and a long decimal come back equal only if the file keeps full precision; the tables
  // below are compared exactly. Frame 900 shows that more than the edited frame is written.
  g.frameX[f][kRightHand] = 1.0 / 3;
  g.frameA[f][kRightHand] = -12.345678901;
  g.frameS[900][kLeftFoot] = 99.5;
  ASSERT_EQ(platform.userFiles.count("Frames.txt"), 0u);
  PressAt(g.screenWidth / 2.0, kFramerSaveY * g.resY);
  ASSERT_EQ(platform.userFiles.count("Frames.txt"), 1u);
  EXPECT_EQ(g.keytim, 50);

  HeadlessPlatform other;
  auto back = std::make_unique<Game>(other);
  LoadLimbs(*back);
  SizeFrames(*back, kStartFrames);
  FramesFileArrived(*back, true, platform.userFiles["Frames.txt"]);
  ASSERT_EQ(back->loadedFrames, 1);
  ASSERT_EQ(back->no_frames, g.no_frames);
  EXPECT_EQ(back->frameX, g.frameX);
  EXPECT_EQ(back->frameY, g.frameY);
  EXPECT_EQ(back->frameZ, g.frameZ);
  EXPECT_EQ(back->frameA, g.frameA);
  EXPECT_EQ(back->frameS, g.frameS);
  EXPECT_EQ(back->frameD, g.frameD);
  EXPECT_EQ(back->frameF, g.frameF);

  // A second press within the hold writes nothing more.
  platform.userFiles.clear();
  PressAt(g.screenWidth / 2.0, kFramerSaveY * g.resY);
  EXPECT_EQ(platform.userFiles.count("Frames.txt"), 0u);
}

TEST_F(PoseEditorTest, EscapeReturnsToTheTitleAndTakesTheFiguresDown) {
  // Both handles are noted while the editor is still open, so that the very objects it made can be
  // tested after it has closed.
  const int grid = g.gGrid;
  const int hips = g.pLimb[2][kHips];
  g.cExit = 1;
  g.screenHandler(g);
  g.cExit = 0;
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_EQ(platform.soundsPlayed(g.sBack), 1);
  EXPECT_FALSE(ValidHandle(g.display, grid));
  EXPECT_FALSE(ValidHandle(g.display, hips));
  EXPECT_NE(g.screenHandler, &FramerScreen);
}

TEST_F(PoseEditorTest, RunsWhileTheDeviceIsPaused) {
  g.screenPaused = 1;
  const int f = Frame();
  Tap(g.keyPlus);
  EXPECT_EQ(Frame(), f + 1);
}

}  // namespace
