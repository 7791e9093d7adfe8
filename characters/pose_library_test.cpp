/*
 * Exercises the pose library through its tables, its text and the platform's files. Distinct fills
 * a frame with values that can be recognised later, ExpectNeutral compares a row with NeutralLimb,
 * and LibraryText turns distinct frames into file text to feed back or damage. Some tests hand
 * text straight to FramesFileArrived; others call LoadFrames and let RunFrames deliver the answer.
 * Wherever a library is set up, LoadLimbs comes before the frames are filled or parsed, because
 * limbFrames and limbZ are needed for that.
 */
#include "characters/pose_library.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/limb_table.h"
#include "platform/headless/game_fixture.h"

namespace {

struct PoseLibraryTest : GameTest {
  void SetUp() override {
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
  }

  // Gives frame f values that differ in every limb and field, with a draw order other than the
  // default one.
  static void Distinct(FigureTables& t, int f) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      LimbPose p;
      // Eighths are exact in binary, so tests may compare with ==: frame 2, limb 6 gives 2.75.
      p.x = f + limb * 0.125;
      p.y = -limb - 0.5;
      // Reverses the limbs, 13 for limb 1 down to 1 for limb 13, which is still a valid order and
      // so survives a parse unrepaired.
      p.z = kNoLimbs + 1 - limb;
      p.a = limb * 7.3 - 45;
      p.s = 90 + limb;
      p.d = limb % 2 ? -1 : 1;
      // The remainder keeps the view in 1..limbFrames, so reading it back needs no clamping.
      p.f = 1 + (f + limb) % t.limbFrames[limb];
      SetLimbPose(t, f, limb, p);
    }
  }

  static void ExpectNeutral(const FigureTables& t, int f) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      const LimbPose n = NeutralLimb(limb);
      SCOPED_TRACE("frame " + std::to_string(f) + " limb " + std::to_string(limb));
      EXPECT_EQ(t.frameX[f][limb], n.x);
      EXPECT_EQ(t.frameY[f][limb], n.y);
      EXPECT_EQ(t.frameZ[f][limb], n.z);
      EXPECT_EQ(t.frameA[f][limb], n.a);
      EXPECT_EQ(t.frameS[f][limb], n.s);
      EXPECT_EQ(t.frameD[f][limb], n.d);
      EXPECT_EQ(t.frameF[f][limb], n.f);
    }
  }

  // The text of a library of frames 0..last, each frame distinct.
  static std::string LibraryText(int last) {
    auto t = std::make_unique<FigureTables>();
    LoadLimbs(*t);
    SizeFrames(*t, last);
    for (int f = 0; f <= last; ++f) Distinct(*t, f);
    return FramesText(*t);
  }
};

TEST_F(PoseLibraryTest, CopyFrameCopiesTheWholeFrameOrOneHalfWithoutItsDrawOrder) {
  for (int part = 0; part <= 2; ++part) {
    SCOPED_TRACE("bodyPart " + std::to_string(part));
    // Reset in each round, since the copy of the round before is still in frame 20.
    NeutralFrame(g, 20);
    Distinct(g, 10);
    CopyFrame(g, 10, 20, part);
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      // The upper half is spelled out here as limbs 2, 3 and 8 to 13, so a change in UpperBodyLimb
      // shows up as a failure.
      const bool upper = limb == 2 || limb == 3 || limb >= 8;
      const bool included = part == 0 || (part == 1 && upper) || (part == 2 && !upper);
      const int from = included ? 10 : 21;  // row 21 is still neutral
      SCOPED_TRACE("limb " + std::to_string(limb));
      EXPECT_EQ(g.frameX[20][limb], g.frameX[from][limb]);
      EXPECT_EQ(g.frameY[20][limb], g.frameY[from][limb]);
      EXPECT_EQ(g.frameA[20][limb], g.frameA[from][limb]);
      EXPECT_EQ(g.frameS[20][limb], g.frameS[from][limb]);
      EXPECT_EQ(g.frameD[20][limb], g.frameD[from][limb]);
      EXPECT_EQ(g.frameF[20][limb], g.frameF[from][limb]);
      // After a half copy the target keeps the depths NeutralFrame gave it, which must equal the
      // limbs' default order.
      EXPECT_EQ(g.frameZ[20][limb], part == 0 ? g.frameZ[10][limb] : g.limbZ[limb]);
    }
  }
}

TEST_F(PoseLibraryTest, PoseNumbersOutsideTheLibraryReadTheNeutralRow) {
  Distinct(g, 0);
  Distinct(g, kStartFrames);
  EXPECT_EQ(PoseFrame(g, 0), 0);
  EXPECT_EQ(PoseFrame(g, kStartFrames), kStartFrames);
  // Just below the range, just past it, and far enough out that using the number as an index would
  // leave the tables.
  for (int n : {-1, kStartFrames + 1, 1 << 30}) {
    ASSERT_EQ(PoseFrame(g, n), kStartFrames + 1);
    ExpectNeutral(g, PoseFrame(g, n));
  }
  // Copies naming a frame outside the library are refused, so the neutral row stays neutral.
  CopyFrame(g, 0, kStartFrames + 1, 0);
  ExpectNeutral(g, kStartFrames + 1);

  // A larger library keeps its frames and moves the neutral row past its new end.
  SizeFrames(g, 1400);
  // Distinct sets x to the frame number plus an offset per limb, so the two frames differ by
  // exactly kStartFrames if neither was disturbed.
  EXPECT_EQ(g.frameX[kStartFrames][1], g.frameX[0][1] + kStartFrames);
  // This was the fallback row before the resize and is now an ordinary frame, still in the neutral
  // pose.
  ExpectNeutral(g, kStartFrames + 1);
  EXPECT_EQ(PoseFrame(g, 1401), 1401);
  ExpectNeutral(g, 1401);
}

TEST_F(PoseLibraryTest, FileFormatIsBarEndedPlainDecimals) {
  auto t = std::make_unique<FigureTables>();
  LoadLimbs(*t);
  SizeFrames(*t, 0);
  const std::string neutral = FramesText(*t);
  // The leading 0 is the last frame's number; three limbs of seven fields follow.
  EXPECT_EQ(neutral.rfind("0|0|0|10|0|100|1|1|0|0|4|0|100|1|1|0|0|5|0|100|1|2|", 0), 0u);
  // One count field and 13 limbs of 7 values, each closed by a bar.
  EXPECT_EQ(std::count(neutral.begin(), neutral.end(), '|'), 1 + 91);

  // Values that the shortest notation would write with an exponent, and a negative zero that must
  // come out as a plain 0.
  t->frameX[0][1] = 1e-7;
  t->frameY[0][1] = -2.5e12;
  t->frameA[0][1] = -0.0;
  const std::string text = FramesText(*t);
  EXPECT_EQ(text.rfind("0|0.0000001|-2500000000000|10|0|", 0), 0u);
  // The allowed set has no "e" and no "+", so any exponent form fails here.
  EXPECT_EQ(text.find_first_not_of("0123456789.-|"), std::string::npos);
}

TEST_F(PoseLibraryTest, SavedLibraryReadsBackValueForValue) {
  for (int f = 0; f <= kStartFrames; ++f) Distinct(g, f);
  // Neither 1/3 nor 0.1 + 0.2 has a short exact decimal, so a writer that rounded to a few digits
  // would fail the comparison below.
  g.frameX[7][3] = 1.0 / 3;
  g.frameA[7][3] = -123.456789012345;
  g.frameS[7][3] = 0.1 + 0.2;
  SaveFrames(g);
  ASSERT_EQ(platform.userFiles.count("Frames.txt"), 1u);

  // A second platform keeps the traces of reading apart from those of saving.
  HeadlessPlatform other;
  auto back = std::make_unique<Game>(other);
  LoadLimbs(*back);
  SizeFrames(*back, kStartFrames);
  FramesFileArrived(*back, true, platform.userFiles["Frames.txt"]);
  ASSERT_EQ(back->loadedFrames, 1);
  ASSERT_EQ(back->no_frames, kStartFrames);
  // Compares whole tables, the neutral row past the last frame included.
  EXPECT_EQ(back->frameX, g.frameX);
  EXPECT_EQ(back->frameY, g.frameY);
  EXPECT_EQ(back->frameZ, g.frameZ);
  EXPECT_EQ(back->frameA, g.frameA);
  EXPECT_EQ(back->frameS, g.frameS);
  EXPECT_EQ(back->frameD, g.frameD);
  EXPECT_EQ(back->frameF, g.frameF);
  // Repair lines begin with "Frames.txt:", so their absence shows that the saved text needed no
  // repair.
  for (const std::string& line : other.traces) EXPECT_EQ(line.find("Frames.txt:"), std::string::npos) << line;
}

TEST_F(PoseLibraryTest, FileCountSetsTheLibrarySizeButNeverLowersIt) {
  // The file's last frame lies below, at and above the starting size; only the last case makes the
  // library grow.
  struct Case { int n, size; } cases[] = {{500, 1300}, {1300, 1300}, {1400, 1400}};
  for (const Case& c : cases) {
    SCOPED_TRACE("N = " + std::to_string(c.n));
    HeadlessPlatform p;
    auto game = std::make_unique<Game>(p);
    Game& h = *game;
    LoadLimbs(h);
    SizeFrames(h, kStartFrames);
    p.files["Frames.txt"] = LibraryText(c.n);
    LoadFrames(h);
    EXPECT_TRUE(p.HasTrace("Loading animation."));
    // The request alone loads nothing; the contents arrive while RunFrames runs.
    EXPECT_EQ(h.loadedFrames, 0);
    RunFrames(h, 1);

    EXPECT_EQ(h.loadedFrames, 1);
    EXPECT_TRUE(p.HasTrace("Loaded " + std::to_string(c.n) + " frames of animation."));
    EXPECT_EQ(h.no_frames, c.size);
    EXPECT_EQ(h.frameX[c.n][1], c.n + 0.125);
    if (c.n < c.size) {
      // The first frame past the file and the last one of the library, both of which the text did
      // not hold.
      ExpectNeutral(h, c.n + 1);
      ExpectNeutral(h, c.size);
    }
    SaveFrames(h);
    const std::string& saved = p.userFiles["Frames.txt"];
    // Saving writes the library's size, not the file's old count: a file of 500 comes back as
    // 1300, with 1 + 91 * 1301 = 118392 bars.
    EXPECT_EQ(saved.rfind(std::to_string(c.size) + "|", 0), 0u);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 1 + 91 * (c.size + 1));
  }
}

TEST_F(PoseLibraryTest, DamagedFilesKeepWhatCanBeReadAndSayWhatWasRepaired) {
  // Field index of a frame's limb's value (0 X .. 6 F); field 0 is the count.
  auto at = [](int frame, int limb, int value) { return 1 + frame * 91 + (limb - 1) * 7 + value; };
  using Fields = std::vector<std::string>;
  // damage edits the fields of an intact text of frames 0..2, check inspects the library parsed
  // from the result, and trace is a piece of text that some trace line must contain.
  struct Case {
    const char* name;
    std::function<void(Fields&)> damage;
    std::function<void(const Game&)> check;
    const char* trace;
  };
  const Case cases[] = {
      {"count below zero", [](Fields& f) { f[0] = "-4"; },
       [](const Game& h) { EXPECT_EQ(h.frameX[2][1], 2.125); }, "taken as 2 from the values present"},
      {"count absurdly large", [](Fields& f) { f[0] = "900000000"; },
       [](const Game& h) { EXPECT_EQ(h.no_frames, kStartFrames); EXPECT_EQ(h.frameX[2][1], 2.125); },
       "taken as 2"},
      {"count unreadable", [](Fields& f) { f[0] = "lots"; },
       [](const Game& h) { EXPECT_EQ(h.frameX[2][13], 2 + 13 * 0.125); }, "taken as 2"},
      {"shorter than its count",
       [&](Fields& f) { f[0] = "5"; f.resize(at(2, 7, 0)); },
       [](const Game& h) {
         // The text is cut just before limb 7 of frame 2, so limb 6 is the last one read in full.
         EXPECT_EQ(h.frameX[2][6], 2.75);
         EXPECT_EQ(h.frameX[2][7], 0);
         EXPECT_EQ(h.frameZ[2][7], h.limbZ[7]);  // the half-read frame's order is no longer whole
         // Frames 3 to 5 are promised by the count of 5 but have no values.
         ExpectNeutral(h, 3);
         ExpectNeutral(h, 5);
       },
       "the missing ones keep the neutral pose"},
      {"clip frames out of range",
       [&](Fields& f) { f[at(1, 10, 6)] = "40"; f[at(1, 3, 6)] = "0"; f[at(1, 9, 6)] = "-7"; },
       [](const Game& h) {
         // 40 comes down to the 12 views of limb 10; 0 and -7 go up to 1.
         EXPECT_EQ(h.frameF[1][10], 12);
         EXPECT_EQ(h.frameF[1][3], 1);
         EXPECT_EQ(h.frameF[1][9], 1);
       },
       "3 clip frames F brought into their limb's range"},
      {"mirrors out of range",
       [&](Fields& f) { f[at(1, 4, 5)] = "0"; f[at(1, 5, 5)] = "-3"; },
       [](const Game& h) {
         // Zero counts as not negative and becomes 1, while -3 keeps its sign.
         EXPECT_EQ(h.frameD[1][4], 1);
         EXPECT_EQ(h.frameD[1][5], -1);
       },
       "2 mirror values D"},
      {"draw order not a permutation",
       [&](Fields& f) { f[at(1, 1, 2)] = f[at(1, 2, 2)]; },
       [](const Game& h) {
         // Limb 1 was given limb 2's depth, so 12 appears twice and 13 is gone; the whole frame
         // falls back, not just the limb at fault.
         for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(h.frameZ[1][limb], h.limbZ[limb]);
         EXPECT_EQ(h.frameZ[2][1], 13);  // the other frames keep theirs
         // A broken order costs the frame its depths alone; its positions are still those of the
         // file.
         EXPECT_EQ(h.frameX[1][1], 1.125);
       },
       "1 frames with a broken draw order"},
      {"unreadable value",
       [&](Fields& f) { f[at(2, 8, 0)] = "1.2.3"; f[at(2, 8, 4)] = ""; },
       [](const Game& h) {
         // "1.2.3" is refused whole rather than read as 1.2, and the blank size keeps its neutral
         // 100.
         EXPECT_EQ(h.frameX[2][8], 0);
         EXPECT_EQ(h.frameS[2][8], 100);
         // The field right after the bad one is still read from its own place.
         EXPECT_EQ(h.frameY[2][8], -8.5);
       },
       "2 unreadable values"},
      // Values a fuzzer finds: each once overflowed a conversion to a whole number.
      {"count past any whole number", [](Fields& f) { f[0] = "1e300"; },
       [](const Game& h) { EXPECT_EQ(h.frameX[2][1], 2.125); }, "taken as 2"},
      {"count of more digits than a long long holds", [](Fields& f) { f[0] = "99999999999999999999999"; },
       [](const Game& h) { EXPECT_EQ(h.frameX[2][1], 2.125); }, "taken as 2"},
      {"values past the reach of a pose",
       [&](Fields& f) { f[at(1, 1, 0)] = "1e300"; f[at(1, 2, 3)] = "-1e300"; f[at(1, 3, 4)] = "2e6"; },
       [](const Game& h) {
         EXPECT_EQ(h.frameX[1][1], kPoseReach);
         EXPECT_EQ(h.frameA[1][2], -kPoseReach);
         EXPECT_EQ(h.frameS[1][3], kPoseReach);
       },
       "3 values past +/-1000000 brought back to it"},
      {"a huge depth",
       [&](Fields& f) { f[at(1, 1, 2)] = "1e300"; },
       [](const Game& h) { EXPECT_EQ(h.frameZ[1][1], h.limbZ[1]); }, "1 frames with a broken draw order"},
      {"huge mirror and view",
       [&](Fields& f) { f[at(1, 4, 5)] = "1e300"; f[at(1, 4, 6)] = "-1e300"; },
       [](const Game& h) {
         // The huge mirror counts as one repaired D, and the hugely negative view is raised to the
         // lowest view.
         EXPECT_EQ(h.frameD[1][4], 1);
         EXPECT_EQ(h.frameF[1][4], 1);
       },
       "1 mirror values D"},
      {"longer than its count", [](Fields& f) { f[0] = "1"; },
       [](const Game& h) { ExpectNeutral(h, 2); }, "91 values past frame 1 ignored"},
  };
  const std::string good = LibraryText(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fields fields;
    // The text ends in a bar, so cutting at each bar yields every field and leaves no remainder.
    for (size_t from = 0, bar; (bar = good.find('|', from)) != std::string::npos; from = bar + 1) {
      fields.push_back(good.substr(from, bar - from));
    }
    c.damage(fields);
    std::string text;
    // Puts back the bar after every field, the last one included, as the writer does.
    for (const std::string& f : fields) text += f + "|";

    HeadlessPlatform p;
    auto game = std::make_unique<Game>(p);
    LoadLimbs(*game);
    SizeFrames(*game, kStartFrames);
    // userCopy stays false, so the text goes to FramesLoaded to be repaired and is not passed over
    // for another file.
    FramesFileArrived(*game, true, text);
    EXPECT_EQ(game->loadedFrames, 1);
    c.check(*game);
    bool traced = false;
    for (const std::string& line : p.traces) traced = traced || line.find(c.trace) != std::string::npos;
    EXPECT_TRUE(traced) << "no trace with \"" << c.trace << "\"";
  }
}

TEST_F(PoseLibraryTest, MissingFileThroughThePlatformLeavesTheLibraryUnread) {
  // No Frames.txt was given to this platform, so the read ends in failure. loadedFrames has to
  // stay 0 while the loader message names the file, and the frames keep the neutral pose from
  // SetUp.
  LoadFrames(g);
  RunFrames(g, 1);
  EXPECT_EQ(g.loadedFrames, 0);
  EXPECT_NE(g.loaderMessage.find("Frames.txt"), std::string::npos);
  ExpectNeutral(g, 1);
}

}  // namespace
