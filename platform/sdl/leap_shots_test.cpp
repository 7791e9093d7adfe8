// Leaps on the real SDL backend, played with the keyboard in the exercise yard: a dropkick off a
// crate onto a standing inmate, an axe-handle off it with a bat, a front dropkick off the top of
// the cage's front fence, and a dropkick that the inmate catches. Each picture goes to the shots
// folder's leaps/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "characters/relocation.h"
#include "objects/object_tables.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/location_tables.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "leaps";

struct LeapShotsTest : RealGameTest {
  LeapShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder(kStrip), name); }

  // Into the yard at noon with a crate at (crateX, y_) when `crate`, the user and one computer
  // inmate in it and everybody else sent off to the far ends.
  void SetUpYard(bool crate) {
    Game& g = *game_;
    OpenTitle(2034);
    StartNewCareer();
    ExitToTitle();
    for (int id = 1; id <= g.iStock; ++id) {
      if (g.stock_iLocation[id] == kYard) g.stock_iLocation[id] = kLibrary;
    }
    if (crate) {
      for (int id = 1; id <= g.iStock; ++id) {
        if (g.stock_iType[id] != kItemCrate) continue;
        g.stock_iLocation[id] = kYard;
        g.stock_iX[id] = kCrateX;
        g.stock_iY[id] = kFloorY;
        g.stock_iBroken[id] = 0;
        g.stock_iStacked[id] = 0;
        break;
      }
    }
    g.gamHours = 12;
    g.gamMins = 0;
    RelocateChar(g, g.gamChar, kYard, kCrateX - 100, kFloorY);
    ContinueCareer();
    ASSERT_EQ(g.gamLocation, kYard);
    // Whatever the tannoy has to say on arrival is said before anyone leaps.
    ASSERT_TRUE(RunUntil(600, [&] { return g.gotim > 20 && g.matchPromo == 0; })) << "conversation " << g.matchPromo;
    Run(90);  // and the heads it turned have turned back
    me_ = g.matchPlayer;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v != me_ && g.pRole[v] == kRoleInmate && g.pActive[v] > 0) inmate_ = v;
    }
    ASSERT_GT(inmate_, 0);
    // Everyone else waits at the far ends on an idle pad, so that nobody walks up to talk.
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me_ || v == inmate_) continue;
      Place(v, v % 2 ? 60 : g.arenaWidth - 60, kFloorY - 40, 1);
      g.pControl[v] = 1;
      g.pGamepad[v] = 3;
    }
    // The inmate is held on an idle pad, so the computer does not make it move.
    g.pControl[inmate_] = 1;
    g.pGamepad[inmate_] = 4;
    const int ch = g.pChar[me_];
    g.charStat[ch][4] = 90;
    g.pStat[me_][4] = 90;
    Run(3);
    // The leap's draws are held still, whatever the career drew on its way here.
    g.rng.Seed(2034);
  }
  void Place(int v, double x, double y, int dir) {
    Game& g = *game_;
    g.pX[v] = g.pStagger[v] = g.pTX[v] = x;
    g.pY[v] = g.pGround[v] = y;
    g.pTY[v] = y - g.optOffsetY;
    g.pDir[v] = dir;
    g.pPlatform[v] = 0;
    g.pAnim[v] = 0;
  }
  // The user standing on the crate, the inmate `gap` beyond it.
  void OnCrate(double gap) {
    Game& g = *game_;
    int crate = 0;
    for (int i = 1; i <= g.no_items; ++i) {
      if (g.iType[i] == kItemCrate) crate = i;
    }
    ASSERT_GT(crate, 0);
    Place(inmate_, g.iX[crate] + gap, g.iGround[crate], -1);
    Place(me_, g.iX[crate], g.iGround[crate], 1);
    g.pPlatform[me_] = kItemPlatform + crate;
    g.pY[me_] = g.iY[crate] - g.iHeight[g.iType[crate]];
    g.pPlatformY[me_] = g.pY[me_];
    g.pPlatformZ[me_] = g.iZ[crate] + 2;
    g.pFoc[me_] = inmate_;
    Run(6);
  }
  // The user perched on the top of the front fence, the inmate inside the yard ahead of it.
  void OnFence(double gap, double depth) {
    Game& g = *game_;
    const double fence = g.cageY[3];
    // Nobody else near the fence to be leapt at: the bystanders back at the far ends, any run
    // the computer had set them on called off.
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me_ || v == inmate_) continue;
      g.pRun[v] = 0;
      g.pRunX[v] = g.pRunY[v] = 0;
      Place(v, v % 2 ? 60 : g.arenaWidth - 60, kFloorY - 40, 1);
    }
    Place(inmate_, kCrateX + gap, fence - depth, -1);
    Place(me_, kCrateX, fence - 5, 1);
    g.pPlatform[me_] = 13;
    g.pY[me_] = fence - 195;
    g.pPlatformZ[me_] = fence + 1;
    g.pAnim[me_] = 31;
    g.pOldAnim[me_] = 36;
    g.pFoc[me_] = inmate_;
    Run(6);
  }
  // Holds the attack a few frames, lets it go, and pictures the leap every other frame.
  void Leap(const std::string& name, int frames) {
    Game& g = *game_;
    // The leap's draws are held still, whatever the scene drew on the way here.
    g.rng.Seed(2034);
    g.pFoc[me_] = inmate_;  // aimed at the inmate, whoever the user last looked at
    Key(SDLK_a, true);
    ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me_] == 1300; })) << "the user is in state " << g.pAnim[me_];
    Run(4);
    Shot(name + "0_crouch");
    Key(SDLK_a, false);
    ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me_] > 1300; })) << "the user is in state " << g.pAnim[me_];
    dive_ = g.pAnim[me_];
    for (int i = 1; i <= frames; ++i) {
      RunUntil(2, [&] {
        const int a = g.pAnim[me_];
        struck_ = struck_ || (a > 1300 && a < 1400 && g.pSting[me_] == 0);
        return false;
      });
      Shot(name + std::to_string(i));
    }
  }

  static constexpr double kCrateX = 700, kFloorY = 420;
  int me_ = 0, inmate_ = 0, dive_ = 0;
  bool struck_ = false;  // the dive was seen to have hit somebody
};

TEST_F(LeapShotsTest, ADropkickOffACrateOntoAStandingInmate) {
  SetUpYard(true);
  Game& g = *game_;
  g.charAttack[g.pChar[me_]][5] = 1;  // the dropkick
  g.pTeam[inmate_] = g.pTeam[me_];    // hit, never caught
  OnCrate(130);
  Leap("crate", 9);
  EXPECT_TRUE(struck_) << "the dropkick lands";
}

// With a bat in the hand every leap at a standing body is the axe-handle, the bat swung down.
TEST_F(LeapShotsTest, AnAxeHandleOffACrateWithABat) {
  SetUpYard(true);
  Game& g = *game_;
  g.pTeam[inmate_] = g.pTeam[me_];
  OnCrate(130);
  CreateWeapon(g, kWeapBaseballBat, 0, g.pX[me_], g.pY[me_] - 40, g.pGround[me_], 1);
  SnatchWeapon(g, me_, 0, g.no_weaps);
  Run(2);
  ASSERT_EQ(g.pHolding[me_], g.no_weaps);
  Leap("bat", 7);
  EXPECT_EQ(dive_, 1303);
  EXPECT_TRUE(struck_) << "the bat comes down on the inmate";
}

TEST_F(LeapShotsTest, AFrontDropkickOffTheCageTop) {
  SetUpYard(false);
  Game& g = *game_;
  g.charAttack[g.pChar[me_]][5] = 11;  // the front dropkick
  g.pTeam[inmate_] = g.pTeam[me_];
  OnFence(170, 90);
  Shot("cage_perched");
  Leap("cage", 12);
  EXPECT_TRUE(struck_) << "the dropkick lands";
}

TEST_F(LeapShotsTest, ADiverCaught) {
  SetUpYard(true);
  Game& g = *game_;
  g.charAttack[g.pChar[me_]][5] = 1;  // the dropkick
  g.pTeam[inmate_] = g.pTeam[me_] + 1;
  g.charStat[g.pChar[inmate_]][3] = 150;  // sure to catch
  OnCrate(130);
  Key(SDLK_a, true);
  ASSERT_TRUE(RunUntil(10, [&] { return g.pAnim[me_] == 1300; }));
  Run(3);
  Key(SDLK_a, false);
  bool caught = false;
  for (int i = 0; i < 30 && !caught; ++i) {
    Run(1);
    // Held in the catcher's move, or let go of it at once while the move has no frames of its own.
    caught = g.pGrappling[inmate_] == me_ || g.pAnim[me_] == -1 || g.pOldAnim[me_] == -1;
    if (!caught) Shot("caught" + std::to_string(i));
  }
  Shot("caught_catch");
  EXPECT_TRUE(caught) << "the inmate catches the diver";
  Run(4);
  Shot("caught_after");
}

}  // namespace
