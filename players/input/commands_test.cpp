/*
 * Each test lays out two players, sets up buttons or commands, animation and positions for player
 * 1, and checks what one call to TranslateInput leaves behind: an animation code, a refined
 * command or changed object fields. Input enters either as keys, pad values or touches that Frame
 * reads through GamepadInput first, or as values written straight into the command fields. Most
 * checks use a fresh Scene, because a started strike or taunt stays in the game state; the tests
 * that loop over one Scene must reset that state themselves. The last test calls the DirPressed
 * and ActionPressed predicates instead of translating.
 */
#include "players/input/commands.h"
#include "animation/animation_step.h"

#include <gtest/gtest.h>

#include <set>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "players/input/button_control.h"
#include "players/input/onscreen_controls.h"
#include "strikes/attack_tables.h"

namespace {

// Two players face to face on the floor of a 1200 x 800 stage: the user (1) and another (2).
void Lay(Game& g) {
  LoadAttacks(g);
  g.screenWidth = 1200;
  g.screenHeight = 800;
  g.resX = g.resY = 2;
  g.no_plays = 2;
  for (int v = 1; v <= 2; ++v) {
    g.pActive[v] = 1;
    g.pChar[v] = v;
    g.pTeam[v] = v;
    g.pRole[v] = 1;
    g.pX[v] = 400 + (v - 1) * 60;
    g.pY[v] = g.pGround[v] = 300;
    g.pDir[v] = v == 1 ? 1 : -1;
    g.pHealth[v] = g.pMind[v] = 10000;
    g.pHP[v] = 1000;
    g.pScale[v] = 100;
    // The target x is the player's own x, so no sideways walk is pending; the walking test moves
    // pTX[1] to 900 to create one.
    g.pTX[v] = g.pX[v];
    g.pTY[v] = g.pY[v] - 40;
  }
  // Player 1 is driven by buttons and aims at player 2; several tests switch pControl to 0 or 2
  // before writing commands by hand.
  g.pControl[1] = 1;
  g.pFoc[1] = 2;
  // Distinct picks, so each slot's strike can be told apart.
  g.charAttack[1] = {1, 2, 3, 4, 5, 6};  // 1001, 1003, 1010, 1104, 1105
  g.charCrush[1] = {0, 1, 2, 3, 4, 5};   // stomp 1203, crush 1204, running crush 1205
}

// A fresh game with the two players laid out.
struct Scene {
  // The members stand in construction order: the game takes the platform and g refers into the
  // game, so moving one up would use another before it exists.
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  Game& g = *game;
  Scene() { Lay(g); }
};

// One frame of a human player: the one-frame commands cleared, the buttons read, translated.
void Frame(Game& g, int p, int port) {
  g.pAttack[p] = 0;
  g.pGrapple[p] = 0;
  g.pPickUp[p] = 0;
  // The countdown comes before the buttons are read, so a value GamepadInput writes reaches
  // TranslateInput undiminished.
  if (g.pRun[p] > 0) --g.pRun[p];
  GamepadInput(g, p, port);
  TranslateInput(g, p);
}

TEST(CommandsTest, KeyboardPadAndScreenButtonsStartTheirCodes) {
  enum Source { kKeys, kPad, kScreen };
  struct Case {
    const char* what;
    Source source;
    bool attack, grapple, run, right;
    int runUp, focAnim;
    // A set, because an attack with a direction picks one of two codes by chance; the other rows
    // hold a single code.
    std::set<int> codes;
  } cases[] = {
      {"attack alone: lower strike", kKeys, true, false, false, false, 0, 0, {1010}},
      {"attack with a direction: upper strike, slot 0 or 1", kKeys, true, false, false, true, 0, 0, {1001, 1003}},
      {"attack with run: big attack", kKeys, true, false, true, true, 0, 0, {1104}},
      {"attack with momentum: running attack", kKeys, true, false, false, false, 3, 0, {1105}},
      {"attack at a downed body: stomp", kKeys, true, false, false, false, 0, 90, {1203}},
      {"attack with run at a downed body: crush", kKeys, true, false, true, false, 0, 90, {1204}},
      {"run, momentum, downed body: running crush", kKeys, true, false, true, false, 3, 90, {1205}},
      {"grapple: attempt", kKeys, false, true, false, false, 0, 0, {200}},
      {"grapple with momentum: spear", kKeys, false, true, false, false, 3, 0, {1112}},
      {"grapple at a downed body: reach down", kKeys, false, true, false, false, 3, 90, {400}},
      {"pad attack alone", kPad, true, false, false, false, 0, 0, {1010}},
      {"pad attack with run", kPad, true, false, true, false, 0, 0, {1104}},
      {"pad grapple", kPad, false, true, false, false, 0, 0, {200}},
      {"screen attack button", kScreen, true, false, false, false, 0, 0, {1010}},
      {"screen chord of attack and run", kScreen, true, false, true, false, 0, 0, {1104}},
      {"screen grapple button", kScreen, false, true, false, false, 0, 0, {200}},
      {"screen pad right and attack", kScreen, true, false, false, true, 0, 0, {1001, 1003}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    Game& g = s.g;
    g.optDevice = 2;
    // The on-screen layout is loaded for the key and pad rows too, but only the screen rows put
    // fingers down and call VirtualInput.
    LoadVirtualControls(g);
    g.pRunUp[1] = c.runUp;
    g.pAnim[2] = c.focAnim;
    int port = 0;
    if (c.source == kKeys) {
      g.keyA = c.attack;
      g.keyS = c.grapple;
      g.keyZ = c.run;
      g.cRight = c.right;
    } else if (c.source == kPad) {
      // The port number must agree in three places: pGamepad, the index of the pad arrays and the
      // argument to Frame. Key and screen rows stay on port 0.
      port = 1;
      g.pGamepad[1] = 1;
      g.padButtonA[1] = c.attack;
      g.padButtonS[1] = c.grapple;
      g.padButtonZ[1] = c.run;
      g.padRight[1] = c.right;
    } else {
      const ControlSpot pad = PadCentre(g);
      int button = c.attack ? 1 : 2;
      ControlSpot spot = ButtonSpot(g, button);
      if (c.attack && c.run) {
        const ControlSpot b1 = ButtonSpot(g, 1), b3 = ButtonSpot(g, 3);
        // The chord is a single finger placed halfway between buttons 1 and 3, which has to press
        // both at once.
        spot = {(b1.x + b3.x) / 2, (b1.y + b3.y) / 2};
      }
      g.cTouch[2] = 1;
      g.cTouchX[2] = spot.x;
      g.cTouchY[2] = spot.y;
      if (c.right) {
        g.cTouch[1] = 2;
        g.cTouchX[1] = pad.x + 50 * g.buttonResX;
        g.cTouchY[1] = pad.y;
      }
      // Touches have to become control state before Frame reads the buttons, or the screen rows
      // would start nothing.
      VirtualInput(g, 1);
    }
    Frame(g, 1, port);
    EXPECT_TRUE(c.codes.count(g.pAnim[1])) << "code " << g.pAnim[1];
  }
}

TEST(CommandsTest, UpperStrikeTakesSlotZeroOrOneByCoin) {
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    Scene s;
    Game& g = s.g;
    // The seeds are fixed, so the 40 picks are the same on every run. Comparing the whole set
    // proves both that each code turns up and that no third one does.
    g.rng.Seed(static_cast<uint64_t>(i));
    g.keyA = 1;
    g.cRight = 1;
    Frame(g, 1, 0);
    seen.insert(g.pAnim[1]);
  }
  EXPECT_EQ(seen, (std::set<int>{1001, 1003}));
}

// The order matters in the fourth row: the low body turns upper (1) into lower (2), then the
// height of 150 turns it back into 1. With the height tested first, 1 would pass unchanged and end
// as 2.
TEST(CommandsTest, AttackRefinementsApplyInOrder) {
  struct Case {
    const char* what;
    int control, command, focAnim;
    double focFeetAbove;
    int runUp, expected;
  } cases[] = {
      {"upper at a body bent low becomes lower", 0, 1, 96, 0, 0, 2},
      {"lower at feet 101 above becomes upper", 0, 2, 0, 101, 0, 1},
      {"lower at feet exactly 100 above stays lower", 0, 2, 0, 100, 0, 2},
      {"upper at a low body raised high: lower, then upper again", 0, 1, 96, 150, 0, 1},
      {"near-side touch strike at a downed body: stomp", 2, 6, 90, 0, 0, 12},
      {"big attack with momentum: running attack", 0, 3, 0, 0, 2, 4},
      {"stomp with momentum: running crush", 2, 12, 90, 0, 2, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    Game& g = s.g;
    g.pControl[1] = c.control;
    g.pAnim[1] = 60;  // hurt: refines without starting a strike
    g.pAnim[2] = c.focAnim;
    // Height is measured upward while y grows downward: 101 above puts player 2 at 300 - 101 = 199
    // and turns a lower strike into an upper one, while 100 gives 200 and leaves it alone.
    g.pY[2] = g.pY[1] - c.focFeetAbove;
    g.pRunUp[1] = c.runUp;
    g.pAttack[1] = c.command;
    TranslateInput(g, 1);
    // The refined command stays in pAttack, so it can be checked even though no strike starts.
    EXPECT_EQ(g.pAttack[1], c.expected);
  }
}

TEST(CommandsTest, SecondFingerNearTheFirstMakesTheBigAttack) {
  {
    Scene s;
    Game& g = s.g;
    g.pControl[1] = 2;
    g.cTouch[1] = 1;
    g.cTouch[2] = 2;
    g.cTouchX[1] = 100;
    g.cTouchY[1] = 100;
    g.cTouchX[2] = 100 + 300;  // 150 x resX
    g.cTouchY[2] = 100;
    g.pAttack[1] = 1;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 1104);
  }

  {
    Scene s;
    Game& g = s.g;
    g.pControl[1] = 2;
    g.cTouch[1] = 1;
    g.cTouch[2] = 2;
    // One unit beyond the limit of 150 x 2 = 300, so the second finger no longer counts as near.
    g.cTouchX[2] = g.cTouchX[1] + 301;
    g.pAttack[1] = 1;
    TranslateInput(g, 1);
    // The command is checked rather than the code, because command 1 starts 1001 or 1003 by
    // chance.
    EXPECT_EQ(g.pAttack[1], 1);
  }
}

TEST(CommandsTest, HeldObjectsChangeTheBlow) {
  Scene s;
  Game& g = s.g;
  g.no_weaps = 1;
  g.weapType[1] = 10;
  // A hold is recorded on both sides: the player names the object and the object names its holder.
  g.pHolding[1] = 1;
  g.weapHolder[1] = 1;
  struct Case {
    const char* what;
    int hold, gun, type, command, anim;
    double gap;
    int expected;
  } cases[] = {
      {"plain object, strike", 0, 0, 10, 2, 0, 60, 1102},
      {"knuckles, strike", 4, 0, 10, 2, 0, 60, 1003},
      {"cash, strike", 0, 0, 37, 1, 0, 60, 1004},
      {"long object, strike", 1, 0, 10, 2, 0, 60, 1193},
      {"chair, lower strike", 2, 0, 10, 2, 0, 60, 1191},
      {"gun, focus 50 away: blow", 8, 1, 10, 2, 0, 50, 1102},
      {"gun, focus 51 away: shot", 8, 1, 10, 2, 0, 51, 1181},
      {"gun from a seat, close: shot", 8, 2, 10, 2, 4, 20, 1182},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.weapType[1] = c.type;
    g.weapHold[c.type] = c.hold;
    g.weapGun[c.type] = c.gun;
    // The rows share one scene, so the animation and its timer are put back first; otherwise the
    // blow of the previous row would still be in progress.
    g.pAnim[1] = c.anim;
    g.pAnimTim[1] = 0;
    // Both players stand at the same height, so the gap is the whole distance. A gun strikes at 50
    // and fires at 51, but from a seat (animation 4) it fires even at 20.
    g.pX[2] = g.pX[1] + c.gap;
    g.pAttack[1] = c.command;
    g.pControl[1] = 0;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], c.expected);
  }
}

TEST(CommandsTest, UntrustedIndexesStartNothingAndNeverReachPastATable) {
  Scene s;
  Game& g = s.g;
  // A stored position outside its list takes the list's first entry.
  struct Case { int attackSlot2, crushSlot2, focAnim, expected; } cases[] = {
      {99, 1, 0, 1002}, {-4, 1, 0, 1002}, {1, 1000, 90, 1201}, {1, -1, 90, 1201},
  };
  for (const Case& c : cases) {
    // Back to idle before each row, since the strike started by the previous one would otherwise
    // still be running.
    ChangeAnim(g, 1, kAnimIdle);
    // Command 2 reads slot 2 of the strikes, or slot 2 of the crushes when player 2 is down
    // (animation 90). Each row spoils just the slot it will read: 99 or -4 must give 1002, and
    // 1000 or -1 must give 1201.
    g.charAttack[1][2] = c.attackSlot2;
    g.charCrush[1][2] = c.crushSlot2;
    g.pAnim[2] = c.focAnim;
    g.pAttack[1] = 2;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], c.expected) << c.attackSlot2 << " " << c.crushSlot2;
  }
  ChangeAnim(g, 1, kAnimIdle);
  g.pAnim[2] = 0;
  g.pAttack[1] = 0;

  // A focus, a held object, a carried item and a request that name no slot.
  g.pFoc[1] = 5000;
  g.pHolding[1] = 100000;
  g.pCarrying[1] = -7;
  g.pPickUp[1] = 77;
  g.pChar[1] = 9999;
  g.pAttack[1] = 1;
  TranslateInput(g, 1);
  // The call has to return with all five indexes naming nothing; of these, the carried item is the
  // one checked to be reset, from -7 to 0.
  EXPECT_EQ(g.pCarrying[1], 0);
}

TEST(CommandsTest, ObjectRequests) {
  {
    Scene s;
    Game& g = s.g;
    // A weapon on an item is snatched from the floor, but taken plainly right after a drop.
    g.no_items = 1;
    g.iType[1] = 5;
    g.iDepth[5] = 20;
    g.iX[1] = 420;
    g.iGround[1] = 290;
    g.no_weaps = 1;
    g.weapType[1] = 10;
    g.weapX[1] = 420;
    g.weapY[1] = 300;
    g.weapStacked[1] = 1;
    // Weapon 1 is requested as 101, which keeps it apart from item 1 in this scene.
    g.pPickUp[1] = 101;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 47);
  }

  {
    Scene s;
    Game& g = s.g;
    g.no_weaps = 1;
    g.weapX[1] = 420;
    g.weapY[1] = 300;
    g.weapStacked[1] = 1;
    // Animation 45 as the previous one stands for the drop, and turns the snatch (47) into a plain
    // pick-up (44).
    g.pOldAnim[1] = 45;
    g.pPickUp[1] = 101;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 44);

    // Nothing carried or held: a drop request is the empty lifting gesture.
  }

  {
    Scene s;
    Game& g = s.g;
    g.pPickUp[1] = -1;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 40);
    // The stagger point lies 10 ahead of the player, who stands at 400 and faces right.
    EXPECT_DOUBLE_EQ(g.pStagger[1], 410);

    // Putting down a broken item repairs it and sets its floor line under the player.
  }

  {
    Scene s;
    Game& g = s.g;
    g.no_items = 1;
    g.iType[1] = 5;
    g.iDepth[5] = 20;
    g.iBroken[1] = 1;
    g.pCarrying[1] = 1;
    g.iCarrier[1] = 1;
    g.pAnim[1] = 41;
    g.pPickUp[1] = -1;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 43);
    EXPECT_EQ(g.iBroken[1], 0);
    // The carrying link has two ends, and the item's end must be released along with the put-down.
    EXPECT_EQ(g.iCarrier[1], 0);
    // The player's floor line of 300, plus the item's depth of 20 and one more, gives 321.
    EXPECT_DOUBLE_EQ(g.iGround[1], 300 + 20 + 1);
  }
}

TEST(CommandsTest, WalkingAndRunPoints) {
  {
    Scene s;
    Game& g = s.g;
    // A walk that has not arrived restarts the walking state on every frame.
    g.pControl[1] = 0;
    g.pAnim[1] = 10;
    g.pAnimTim[1] = 7;
    g.pTX[1] = 900;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 10);
    // The restart shows in two fields: the walking code has also become the old code, and the
    // timer has gone from 7 back to 0.
    EXPECT_EQ(g.pOldAnim[1], 10);
    EXPECT_EQ(g.pAnimTim[1], 0);

    // A forced run ends on the frame its counter reaches 2, stopping where the player is.
  }

  {
    Scene s;
    Game& g = s.g;
    g.pControl[1] = 0;
    // TranslateInput is called directly, without the countdown in Frame, so it sees exactly 2. The
    // run point at 1000 is far off, so the counter and not an arrival ends the run.
    g.pRun[1] = 2;
    g.pRunX[1] = 1000;
    g.pRunY[1] = 260;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pRun[1], 0);
    EXPECT_EQ(g.pRunX[1], 0);
    // The target moves to the player's own x; left elsewhere, it would turn the ended run into a
    // walk instead of idling.
    EXPECT_DOUBLE_EQ(g.pTX[1], g.pX[1]);
    EXPECT_EQ(g.pAnim[1], 0);
  }
}

TEST(CommandsTest, FriendsWaveOnlyInsideTheWindow) {
  Scene s;
  Game& g = s.g;
  g.charRelationship[1][2] = g.charRelationship[2][1] = 1;
  // Both ends lie outside the window: gaps of 50 and 600 bring no wave, 51 does.
  for (double gap : {50.0, 600.0, 51.0}) {
    SCOPED_TRACE(gap);
    // The scene is reused, so acknowledgements and taunts are cleared to keep each gap independent
    // of the order of the list.
    g.pAcknowledge[1][2] = g.pAcknowledge[2][1] = 0;
    g.pTaunt[1] = g.pTaunt[2] = 0;
    g.pX[2] = g.pX[1] + gap;
    TranslateInput(g, 1);
    const bool waved = gap == 51.0;
    EXPECT_EQ(g.pTaunt[1], waved ? 15 : 0);
    // One call for player 1 makes both friends wave.
    EXPECT_EQ(g.pTaunt[2], waved ? 15 : 0);
    EXPECT_EQ(g.pAcknowledge[2][1], waved ? 1 : 0);
  }
}

TEST(CommandsTest, BalanceMindAndReactions) {
  {
    Scene s;
    Game& g = s.g;
    // Spent and unhurt: lies down; injured: falls instead.
    g.pHP[1] = 0;
    g.pHealth[1] = 0;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 103);
    EXPECT_EQ(g.pHP[1], 100);
  }

  {
    Scene s;
    Game& g = s.g;
    g.pHP[1] = 0;
    g.pHealth[1] = 0;
    g.pInjured[1] = 2;
    TranslateInput(g, 1);
    // The fall may take one of several codes, so only their range is checked.
    EXPECT_GE(g.pAnim[1], 70);
    EXPECT_LE(g.pAnim[1], 83);

    // A crying fit also starts on all fours, where no taunt can show.
  }

  {
    Scene s;
    Game& g = s.g;
    g.pMind[1] = 0;
    g.pAnim[1] = 93;
    g.pDT[1] = 100;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pAnim[1], 102);
    // The length of the fit varies, so the test checks its limits of 250 and 750.
    EXPECT_GE(g.pMental[1], 250);
    EXPECT_LE(g.pMental[1], 750);

    // A queued reaction plays as a 30-frame taunt.
  }

  {
    Scene s;
    Game& g = s.g;
    g.pReaction[1] = 137;
    TranslateInput(g, 1);
    EXPECT_EQ(g.pTaunt[1], 30);
    EXPECT_EQ(g.pTauntFrame[1], 137);
    // The queue slot is emptied as the taunt starts, so the reaction plays once.
    EXPECT_EQ(g.pReaction[1], 0);
  }
}

TEST(CommandsTest, PressedPredicates) {
  {
    Scene s;
    Game& g = s.g;
    g.pGamepad[1] = 1;
    // A half-tilted stick already counts as a pressed direction.
    g.padLeft[1] = 0.5;
    EXPECT_EQ(DirPressed(g, 1), 1);
    g.pAnim[1] = 94;
    g.pAttack[1] = 1;
    EXPECT_EQ(DirPressed(g, 1), 0);  // on all fours an attack is no direction
    EXPECT_EQ(ActionPressed(g, 1), 0);
    // With the attack gone, the same posture still accepts a taunt as an action, so it was the
    // attack that was ignored and not the posture that blocks everything.
    g.pAttack[1] = 0;
    g.padTaunt[1] = 1;
    EXPECT_EQ(ActionPressed(g, 1), 1);

    // A shot from a seat keeps the seat.
  }

  {
    Scene s;
    Game& g = s.g;
    g.no_weaps = 1;
    g.weapType[1] = 20;
    // The type is marked as a gun, which is what makes the attack from the seat a shot and not an
    // action.
    g.weapGun[20] = 1;
    g.pHolding[1] = 1;
    g.pAnim[1] = 4;
    g.pSeat[1] = 1;
    g.pAttack[1] = 2;
    EXPECT_EQ(ActionPressed(g, 1), 0);
  }
}

}  // namespace
