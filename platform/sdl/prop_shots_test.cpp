// The real game on the real SDL backend: the user eats a sandwich, drinks a soda, smokes and
// sweeps a puddle with a broom, each by the gesture command with the object in hand. Each picture
// goes to the shots folder's props/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "animation/taunts.h"
#include "objects/effects.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "props";

struct PropShotsTest : RealGameTest {
  PropShotsTest() : RealGameTest(900, 600) {}
};

TEST_F(PropShotsTest, TheUserEatsDrinksSmokesAndSweeps) {
  Game& g = *game_;
  OpenTitle(2077);
  StartNewCareer();
  const int me = g.matchPlayer;
  ASSERT_GT(me, 0);
  // Everyone else goes to the far end and waits on an idle pad.
  const double x = g.arenaWidth / 2, ground = (g.arenaHorizon + g.arenaHeight) / 2;
  for (int v = 1; v <= g.no_plays; ++v) {
    if (v == me) continue;
    g.pX[v] = g.pTX[v] = x > 400 ? 40 : g.arenaWidth - 40;
    g.pControl[v] = 1;
    g.pGamepad[v] = 4;
  }
  g.pX[me] = g.pStagger[me] = g.pTX[me] = x;
  g.pY[me] = g.pGround[me] = ground;
  g.pTY[me] = ground - g.optOffsetY;
  g.pDir[me] = 1;
  g.pPlatform[me] = 0;
  g.pHealth[me] = g.pMind[me] = 4000;
  Run(10);

  // Each use: the object put in the hand, the gesture command, pictures mid-use.
  struct Use {
    int type;
    const char* name;
  } const uses[] = {{kWeapSandwich, "eat"}, {kWeapSoda, "drink"}, {kWeapCigarette, "smoke"}};
  int shot = 0;
  for (const Use& u : uses) {
    ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[me] == 0 && g.pTaunt[me] <= 0; }))
        << "state " << g.pAnim[me] << " taunt " << g.pTaunt[me] << " at " << g.gamLocation;
    if (g.pHolding[me] > 0) RemoveWeapon(g, g.pHolding[me]);
    CreateWeapon(g, u.type, 0, g.pX[me], g.pGround[me], g.pGround[me], 1);
    SnatchWeapon(g, me, 0, g.no_weaps);
    ASSERT_EQ(g.pHolding[me], g.no_weaps);
    const double mind = g.pMind[me];
    // Three gestures in a row, as a player keeps tapping the command.
    for (int k = 0; k < 3 && g.pHolding[me] > 0; ++k) {
      TriggerTaunt(g, me);
      ASSERT_GT(g.pTaunt[me], 0) << u.name;
      Run(8);
      if (k == 0) Shot(ShotsFolder(kStrip), "props" + std::to_string(++shot) + "_" + u.name);
      Run(14);
      if (k == 0) Shot(ShotsFolder(kStrip), "props" + std::to_string(++shot) + "_" + u.name + "_later");
      RunUntil(20, [&] { return g.pTaunt[me] <= 0; });
    }
    EXPECT_GT(g.pMind[me], mind) << u.name << " lifts the user's morale";
  }

  // A puddle ahead of the user, swept by the broom's gesture while the user stands still.
  ASSERT_TRUE(RunUntil(60, [&] { return g.pAnim[me] == 0 && g.pTaunt[me] <= 0; }));
  if (g.pHolding[me] > 0) RemoveWeapon(g, g.pHolding[me]);
  CreateWeapon(g, kWeapBroom, 0, g.pX[me], g.pGround[me], g.pGround[me], 1);
  SnatchWeapon(g, me, 0, g.no_weaps);
  ASSERT_GT(g.no_pools, 0);
  CreatePool(g, 4, 0.8, g.pX[me] + 60 * g.pDir[me], g.pGround[me]);
  const int pool = g.poolRotor;
  Run(2);
  Shot(ShotsFolder(kStrip), "props" + std::to_string(++shot) + "_puddle");
  for (int k = 0; k < 20 && g.poolState[pool] == 1; ++k) {
    ASSERT_TRUE(RunUntil(40, [&] { return g.pTaunt[me] <= 0; }));
    TriggerTaunt(g, me);
    Run(15);
    if (k == 1) Shot(ShotsFolder(kStrip), "props" + std::to_string(++shot) + "_sweeping");
  }
  EXPECT_EQ(g.poolState[pool], 0) << "the broom swept the puddle away";
  Run(5);
  Shot(ShotsFolder(kStrip), "props" + std::to_string(++shot) + "_swept");
}

}  // namespace
