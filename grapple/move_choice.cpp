/*
 * Decides how a tie-up between grappler G and victim V goes on, and who else may join it.
 * TriggerMoves asks ChooseMove for a code and acts on its sign: a positive code starts that
 * animation on G, a negative one breaks the hold, and 0 leaves the tie-up as it is. ChooseMove
 * works by overriding, so its later rules beat the earlier ones. The two Find functions only
 * search, returning a player number or 0 and leaving the link to their caller.
 */
#include "grapple/move_choice.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "animation/posture.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_rolls.h"
#include "animation/object_calls.h"
#include "animation/input_calls.h"
#include "animation/facing.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "strikes/attack_tables.h"
#include "strikes/impacts.h"

namespace {

constexpr int kStatStrength = 2;
// Negative so they can't clash with move codes. The order matters: BreakTieUp treats anything at
// or below kUpperStrike as a counter-strike, which leaves kLetGo as the plain break.
constexpr int kLetGo = -1, kUpperStrike = -2, kLowerStrike = -3, kShoveBack = -4;
constexpr int kTickGate = 5;
constexpr int kButtons = 1, kTouch = 2;

int SlotOf(const Game& g, int grappler, int slot) { return SlotMove(g, CharOf(g, grappler), slot); }

// A command's move: its own slot, another for a sideways, up or down push (the later winning).
int DirectedSlot(const Game& g, int port, int plain, int sideways, int up, int down) {
  int slot = plain;
  if (g.padLeft[port] > 0 || g.padRight[port] > 0) slot = sideways;
  if (g.padUp[port] > 0) slot = up;
  if (g.padDown[port] > 0) slot = down;
  return slot;
}

int ButtonChoice(Game& g, int G, int choice) {
  const int port = std::clamp(g.pGamepad[G], 0, 4);
  // With several buttons held the last test that matches wins, even when its slot is empty and
  // turns the choice back to 0.
  if (g.pGrapple[G] > 0) choice = DirPressed(g, G) ? kAnimIrishWhip : kLetGo;
  if (g.pAttack[G] > 0) choice = SlotOf(g, G, DirectedSlot(g, port, 2, 3, 1, 4));
  if (g.pRun[G] == 1) choice = SlotOf(g, G, DirectedSlot(g, port, 16, 6, 8, 5));
  if (g.pPickUp[G] != 0) choice = SlotOf(g, G, DirectedSlot(g, port, 10, 12, 9, 11));
  if (g.padTaunt[port] > 0) choice = ArrestHold(g);
  return choice;
}

// A swipe from around the grappler's chest picks a direction's slot; a zig-zag a zig-zag's.
int TouchChoice(Game& g, int G, int choice) {
  if (g.cTouch[1] == 0 && g.cPinch == 0) {
    int n = SwipeFromChest(g, G, 8);
    if (n > 0) {
      // Mirrors the swipe for a grappler facing left, so 3 becomes 7 and 8 becomes 2; 5 maps to
      // itself and 1 is left alone.
      if (g.pDir[G] < 0 && n > 1) n = 10 - n;
      choice = SlotOf(g, G, n);
    }
    const bool left = g.pDir[G] < 0;
    if (g.cZigZag == -12) choice = SlotOf(g, G, 9);
    if (g.cZigZag == 12) choice = SlotOf(g, G, 11);
    if (g.cZigZag == 2) choice = SlotOf(g, G, left ? 12 : 10);
    if (g.cZigZag == -2) choice = SlotOf(g, G, left ? 10 : 12);
  }
  if (g.cPinch > 0) {
    choice = ArrestHold(g);
    // Clearing the pinch spends it, so the next call doesn't read the same gesture again.
    g.cPinch = 0;
  } else if (g.cPinch < 0) {
    choice = kLetGo;
    g.cPinch = 0;
  }
  return choice;
}

// The computer's draw: mostly nothing, sometimes a slot's move, the whip or an arrest hold,
// rarely letting go; a move it has no reason to make lets go instead.
int ComputerChoice(Game& g, int G, int V) {
  const int d = RoundedDraw(g, 50);
  int choice = 0;
  if (d == 0) choice = kLetGo;
  if (d >= 1 && d <= 12) choice = SlotOf(g, G, d);
  if (d >= 14 && d <= 16) choice = kAnimIrishWhip;
  if (d >= 17 && d <= 19) choice = ArrestHold(g);
  // Draws of 13 or above 19 match no case and stay 0, which this check leaves alone.
  if (choice > 0 && AttackSensible(g, G, V) == 0) choice = kLetGo;
  return choice;
}

// The victim strikes its way out of the tie-up, likelier when it is stronger.
int CounterStrike(Game& g, int G, int V, int choice) {
  if (g.screen == kScreenEditor || g.pDead[V] != 0) return choice;
  // A smaller number makes the low draws below likelier. Strengths of 60 for G and 90 for V give
  // 120, cut to 40 when G already has a move or its timer stands at 2.
  int chance = TruncInt(g.pStat[G][kStatStrength] + (150 - g.pStat[V][kStatStrength]));
  if (choice > 0 || g.pAnimTim[G] == 2) chance /= 3;
  const int e = RoundedDraw(g, chance);
  if (e <= 1) return kUpperStrike;
  if (e == 2) return kLowerStrike;
  if (e == 3 && Rnd(g, 0, 1) == 0) return kShoveBack;
  return choice;
}

int RandomSlotMove(Game& g, int G) { return SlotOf(g, G, RoundedDraw(g, 12)); }

// A second victim in the grab rules out the whip, the holds and the leg grab.
int TwoVictimMove(Game& g, int G) {
  // The cap ends the search for a grappler whose slots hold nothing but ruled-out moves; it then
  // gets 0.
  constexpr int kMostDraws = 1000;
  for (int n = 0; n < kMostDraws; ++n) {
    const int slot = RoundedDraw(g, 12);
    if (slot == 0) return 0;
    const int move = SlotOf(g, G, slot);
    if (move != kAnimIrishWhip && !StandingHold(move) && move != kAnimGrabLegs) return move;
  }
  return 0;
}

// Both fall back out of the tie-up; a counter-strike then lands without a wind-up.
void BreakTieUp(Game& g, int G, int V, int choice) {
  StepSound(g, G, RandomDecimal(g, 0, 1) / 3);
  for (int p : {G, V}) {
    ChangeAnim(g, p, kAnimHurt);
    g.pSell[p] = Rnd(g, 28, 29);
    // The target lies 30 behind the way the player faces: from x 200 it is 170 facing right
    // (direction 1) and 230 facing left (-1).
    g.pStagger[p] = g.pX[p] - g.pDir[p] * 30;
  }
  g.pHurtTim[G] = 1;
  g.pHurtTim[V] = 3;
  // Must follow the loop, since it replaces V's hurt animation with the strike and pulls both
  // stagger targets back to where the players stand.
  if (choice <= kUpperStrike) {
    const int chr = CharOf(g, V);
    int strike = kAnimShove;
    if (choice == kUpperStrike) strike = AttackCodeOf(g, chr, Rnd(g, 0, 1));
    if (choice == kLowerStrike) strike = AttackCodeOf(g, chr, 2);
    ChangeAnim(g, V, strike);
    g.pOldAnim[V] = -1;
    g.pFoc[V] = G;
    g.pSting[V] = 1;
    g.pStagger[V] = g.pX[V];
    g.pSell[V] = 235;
    g.pHurtTim[G] = 3;
    g.pStagger[G] = g.pX[G];
    CounterStatEffects(g, G, V);
  }
  g.pGrappling[G] = 0;
  g.pGrappler[V] = 0;
}

}  // namespace

// Player and computer choices wait for tick 5, but the counter-strike and the rules after it
// don't. A promo silences human input only.
int ChooseMove(Game& g, int G, int V) {
  const int tick = g.pAnimTim[G];
  const bool human = g.pMental[G] <= 0;
  int choice = 0;
  if (g.pControl[G] == kButtons && human && tick >= kTickGate && g.matchPromo == 0) choice = ButtonChoice(g, G, choice);
  if (g.pControl[G] == kTouch && human && tick >= kTickGate && g.matchPromo == 0) choice = TouchChoice(g, G, choice);
  if ((g.pControl[G] == 0 || !human) && tick >= kTickGate) choice = ComputerChoice(g, G, V);
  if (g.pRole[G] == kRoleWarden && V == g.matchPlayer && g.gamWarrant > 0 && tick >= kTickGate) {
    choice = ArrestHold(g);
  }
  choice = CounterStrike(g, G, V, choice);
  if (g.pRunUp[V] > 0) choice = SlotOf(g, G, 16);
  // A reversal replaces whatever stood before, counter-strikes included, so V can't strike out of
  // it.
  if (g.pReverse[G] > 0) {
    choice = RandomSlotMove(g, G);
    const int f = RoundedDraw(g, 12);
    if (f == 0) choice = kAnimIrishWhip;
    if (f == 1) choice = SlotOf(g, G, 15);
  }
  if (g.pGrappleAssist[G] > 0) {
    choice = RandomSlotMove(g, G);
    if (RoundedDraw(g, 1) == 0 || StandingHold(choice) || choice == kAnimGrabLegs) choice = 218 + RoundedDraw(g, 2);
  }
  if (g.pGrappleAssist[V] > 0) choice = TwoVictimMove(g, G);
  // Comes last, so the drag wins over everything above when V is on a platform and G is not.
  if (g.pPlatform[V] > 0 && g.pPlatform[G] == 0) choice = kAnimDrag;
  return choice;
}

void TriggerMoves(Game& g, int G, int V) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0) return;
  const int choice = ChooseMove(g, G, V);
  if (choice > 0) {
    ChangeAnim(g, G, choice);
    g.pDT[V] = 0;
    g.pStretched[V] = g.pStretchTim[V] = 0;
    // Clearing the reversal once a move starts keeps it from forcing the choice in the next
    // tie-up.
    g.pReverse[G] = g.pReverse[V] = 0;
    ResetStings(g, G);
    ResetStings(g, V);
  } else if (choice < 0) {
    BreakTieUp(g, G, V, choice);
  }
}

// Finds a free player in the grab animation who can join G against V. The helper must be off V's
// team but needn't be on G's; with several candidates the highest number wins.
int FindAssistance(Game& g, int G, int V) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0) return 0;
  if (g.pRole[G] == kRoleWarden || g.pRole[V] == kRoleWarden || g.pPlatform[V] != g.pPlatform[G]) return 0;
  if (g.pTeam[G] == g.pTeam[V]) return 0;
  int found = 0;
  for (int a = 1; a <= std::min(g.no_plays, kMaxPlayers); ++a) {
    if (a == G || a == V) continue;
    if (g.pTeam[a] == g.pTeam[V] || g.pRole[a] == kRoleWarden) continue;
    if (g.pPlatform[a] != g.pPlatform[G] || g.pAnim[a] != kAnimGrab || g.pGrappling[a] != 0) continue;
    const double gap = std::fabs(g.pX[a] - g.pX[V]);
    // A helper 70 away counts only when facing the same way as G; under 50 the direction is not
    // compared.
    if (!(gap < 50 || (g.pDir[a] == g.pDir[G] && gap < 100))) continue;
    if (!Facing(g, a, g.pX[V]) || !InLine(g, a, V, 20)) continue;
    found = a;
  }
  return found;
}

// Finds a second opponent near V for G to seize as well. There must be anger between the two, in
// either direction, and the candidate must be free of any grapple.
int FindDoubleVictim(Game& g, int G, int V) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0 || g.pGrappleAssist[G] > 0) return 0;
  if (g.pRole[G] == kRoleWarden || g.pRole[V] == kRoleWarden || g.pPlatform[V] != g.pPlatform[G]) return 0;
  if (g.pTeam[G] == g.pTeam[V]) return 0;
  int found = 0;
  for (int a = 1; a <= std::min(g.no_plays, kMaxPlayers); ++a) {
    if (a == G || a == V) continue;
    if (g.pTeam[a] == g.pTeam[G] || g.pRole[a] == kRoleWarden || g.pPlatform[a] != g.pPlatform[G]) continue;
    if (!(std::fabs(g.pX[a] - g.pX[V]) < 100) || (g.pAnger[G] != a && g.pAnger[a] != G)) continue;
    const int posture = AttackViable(g, a);
    if (posture < 1 || posture > 2 || g.pGrappling[a] != 0 || g.pGrappler[a] != 0) continue;
    if (!Facing(g, G, g.pX[a]) || !InLine(g, a, V, 20)) continue;
    // A weak grappler seldom manages two at once; a strong one every other time.
    // A grappler of no size measures as the victim's equal.
    const double ratio = g.pScale[G] > 0 ? g.pScale[V] / g.pScale[G] : 1;
    // At equal size, strength 75 gives factor 1 and chance 10, strength 40 gives 2 and 20. A
    // victim twice G's size doubles the number, making a draw of 0 or 1 rarer.
    const double factor = ratio * ((70 - (g.pStat[G][kStatStrength] - 40)) / 35);
    const int chance = TruncInt(10 * factor);
    if (RoundedDraw(g, chance) <= 1) found = a;
  }
  return found;
}
