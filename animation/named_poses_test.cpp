// Every pose number the game's code shows is a pose authored in the library, and none of them is
// left in the neutral pose. The poses the code names are found two ways: the tables that hold
// pose numbers (stances, walk cycles, taunts and the gesture pools) are read as data, and every
// animation code is played for both partners of a pair (and the standing, walking, seated and
// climbing states under the conditions that change their poses), while every pose the figures
// read through PoseFrame is noted: the test binary is linked with PoseFrame wrapped, so the
// moves' own snaps to a pose are seen too. A pose the code shows only on a path played here
// nowhere is not seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>

#include "animation/animation_tables.h"
#include "bench/shipped_data.h"
#include "characters/figure_renderer.h"
#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "grapple/grapple_test_fixture.h"
#include "objects/item_stock.h"
#include "objects/object_tables.h"
#include "objects/weapon_stock.h"
#include "platform/file_io.h"
#include "strikes/attack_tables.h"

// The pose numbers read while a recording runs; null while none does.
std::set<int>* g_posesRead = nullptr;

extern "C" int __real__Z9PoseFrameRK4Gamei(const Game& g, int n);
// PoseFrame as the linker hands it to every caller outside the pose library.
extern "C" int __wrap__Z9PoseFrameRK4Gamei(const Game& g, int n) {
  if (g_posesRead) g_posesRead->insert(n);
  return __real__Z9PoseFrameRK4Gamei(g, n);
}

namespace {

constexpr int kHighestAnimCode = 1399;
constexpr int kFramesPerCode = 240;  // longer than any move, sell or strike runs

// The frame numbers the pose source authors.
std::set<int> AuthoredPoses() {
  std::set<int> poses;
  std::istringstream in(ReadShipped("src/poses.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    int n = 0;
    if (words >> word && word == "pose" && words >> n) poses.insert(n);
  }
  return poses;
}

// Whether frame f of the library holds the neutral pose in every limb.
bool Neutral(const FigureTables& t, int f) {
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const LimbPose n = NeutralLimb(limb);
    if (t.frameX[f][limb] != n.x || t.frameY[f][limb] != n.y || t.frameA[f][limb] != n.a ||
        t.frameS[f][limb] != n.s || t.frameZ[f][limb] != n.z || t.frameD[f][limb] != n.d ||
        t.frameF[f][limb] != n.f) {
      return false;
    }
  }
  return true;
}

// A pair on open floor, as the grapple tests set it up, outside the test framework's own runs.
struct PlayedPair : GrappleTest {
  PlayedPair() {
    SetUp();
    LoadWeaponTypes(g);
    LoadItemTypes(g);
    LoadAttacks(g);
    g.pFoc[1] = 2;
    g.pFoc[2] = 1;
  }
  void TestBody() override {}

  // Plays animation code `code` for player 1 with player 2 as its partner from tick 0, both
  // figures drawn each frame.
  void Play(int code) {
    if (code >= 200 && code <= 499) {
      ExecuteMove(g, 1, 2, code, 0);
    } else {
      ChangeAnim(g, 1, code);
    }
    for (int f = 0; f < kFramesPerCode; ++f) {
      for (int p = 1; p <= 2; ++p) ManageAnimations(g, p);
      for (int p = 1; p <= 2; ++p) RenderFrame(g, p);
    }
  }
};

TEST(NamedPoses, EveryPoseTheCodeShowsIsAuthoredAndNotNeutral) {
  std::set<int> named;
  const PlayedPair tables;
  const Game& g = tables.g;
  // The tables of poses, as data.
  for (int s = 1; s <= kNoStances; ++s) named.insert(g.libStance[s]);
  for (int w = 1; w <= kNoWalks; ++w) {
    for (int step = 0; step < 4; ++step) named.insert(g.libWalk[w] + step);
  }
  for (int k = 1; k <= kNoTaunts; ++k) {
    named.insert(g.tauntAnimA[k]);
    named.insert(g.tauntAnimB[k]);
  }
  auto pool = [&](const auto& list) {
    for (const int pose : list) {
      if (pose > 0) named.insert(pose);
    }
  };
  pool(g.libDisappoint);
  pool(g.libReferee);
  pool(g.libAssault);
  pool(g.libCelebrate);
  pool(g.libGesture);

  // The poses the routines show, played.
  std::set<int> read;
  g_posesRead = &read;
  for (int code = -1; code <= kHighestAnimCode; ++code) PlayedPair().Play(code);
  // Standing, walking and striking with each kind of weapon in hand.
  for (int kind = 1; kind <= kWeaponTypes; ++kind) {
    for (const int code : {0, 10, 1001, 1002, 1003}) {
      PlayedPair pair;
      pair.Hold(1, kind);
      pair.Play(code);
    }
  }
  // Standing and walking hurt, dizzy or blind, and walking and running to a far target.
  struct Condition {
    int injured, dizzy, blind, run;
  };
  for (const Condition c : {Condition{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 2}, {1, 0, 0, 0}, {2, 0, 0, 0},
                            {3, 0, 0, 0}, {4, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}}) {
    for (const int code : {0, 10}) {
      PlayedPair pair;
      Game& p = pair.g;
      p.pInjured[1] = c.injured;
      p.pDizzy[1] = c.dizzy;
      p.pBlind[1] = c.blind;
      p.pRun[1] = c.run;
      p.pTX[1] = p.pX[1] + (code == 10 ? 2000 : 0);
      pair.Play(code);
    }
  }
  // The grabs and contacts between friends, empty-handed and with something in either hand.
  for (int code = 200; code <= 219; ++code) {
    for (const int holder : {0, 1, 2}) {
      PlayedPair pair;
      Game& p = pair.g;
      p.charRelationship[1][2] = p.charRelationship[2][1] = 1;
      if (holder > 0) {
        p.pHolding[holder] = 1;
        p.weapType[1] = 1;
      }
      pair.Play(code);
    }
  }
  // On each face of the cage in each climbing state, a computer climber heading over the fence.
  constexpr double kFence = 502;
  for (const int face : {11, 12, 13, 21, 22, 23}) {
    for (int code = 30; code <= 37; ++code) {
      PlayedPair pair;
      Game& p = pair.g;
      p.cageY[3] = kFence;
      p.pPlatform[1] = face;
      p.pGround[1] = face == 13 ? kFence - 2 : face == 23 ? kFence + 15 : 400;
      p.pY[1] = p.pGround[1] - 20;
      p.pTY[1] = (face == 23 ? kFence - 100 : kFence + 100) - p.optOffsetY;
      pair.Play(code);
    }
  }
  // Seated on, and riding, every kind of item, empty-handed and holding the first weapon kind.
  for (int kind = 1; kind <= kItemTypes; ++kind) {
    for (const int weapon : {0, 1}) {
      PlayedPair pair;
      pair.PlaceItem(1, kind, pair.g.pX[1], pair.g.pY[1], pair.g.iSeat[kind] > 0 ? pair.g.iSeat[kind] : 1);
      pair.Seat(1, 1);
      if (weapon > 0) pair.Hold(1, weapon);
      pair.Play(4);
    }
  }
  g_posesRead = nullptr;
  // The recording sees the figures: without the wrapped PoseFrame it would see nothing.
  ASSERT_GT(read.size(), 300u);
  // Frame 0 is "no pose" in the layers, and numbers past the library are no pose at all.
  for (const int pose : read) {
    if (pose > 0) named.insert(pose);
  }

  const std::set<int> authored = AuthoredPoses();
  FigureTables shipped;
  LoadLimbs(shipped);
  std::string repairs;
  ASSERT_GE(ParseFramesText(shipped, ReadShipped("Frames.txt"), repairs), 1);
  std::string missing, neutral;
  for (const int pose : named) {
    if (!authored.count(pose)) {
      missing += " " + std::to_string(pose);
    } else if (Neutral(shipped, pose)) {
      neutral += " " + std::to_string(pose);
    }
  }
  EXPECT_EQ(missing, "") << "poses the code shows that the library does not author";
  EXPECT_EQ(neutral, "") << "poses authored in the neutral pose";
}

}  // namespace
