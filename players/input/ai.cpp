/*
 * Decides once per call what a computer player wants: whom to attend to, which agenda to pursue,
 * where to walk, and whether to attack, taunt, lie down or talk. It moves nobody; it writes wishes
 * such as pTX, pTY, pRun, pAttack, pGrapple and pPickUp into the shared Game. AI runs the steps in
 * a fixed order, since later ones overwrite the targets and agendas of earlier ones: focus first,
 * then agenda, wandering or following, fetching, fighting, and last the routing around cells and
 * fences. Most choices are rare draws, made again on each call, so a larger range means a rarer
 * event.
 */
#include "players/input/ai.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/taunts.h"
#include "career/mission_tables.h"
#include "characters/relationships.h"
#include "animation/conversation_calls.h"
#include "objects/item_use.h"
#include "objects/weapon_handling.h"
#include "players/input/targets.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"
#include "strikes/impacts.h"
#include "world/cells.h"

namespace {

// The order of the numbers matters: values up to kAgendaFollow count as free to be redirected,
// while anything above 1 counts as busy and makes AgendaRoll ten times rarer.
constexpr int kAgendaWander = 0, kAgendaFollow = 1, kAgendaFetchItem = 3, kAgendaFetchWeapon = 4;
constexpr int kCellHalfWidth = 150, kCellHalfHeight = 55;
constexpr int kFrontRow = 500, kBackRow = 265;  // the lines in front of the lower and upper cells
constexpr int kItemMission = 11, kWeaponMissionA = 8, kWeaponMissionB = 10;

// A uniform whole number from 0 to n - 1 (0 when n is below 1).
int Draw(Game& g, int n) { return n <= 1 ? 0 : std::min(n - 1, TruncInt(RandomDecimal(g, 0, n))); }

// The night runs across midnight, hence the "or": with bedtime 22 and waking at 8, hours 23 and 3
// are night and 12 is not.
bool Night(const Game& g) { return g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime; }
bool Warden(const Game& g, int p) { return g.pRole[p] == kRoleWarden; }
bool InBlock(const Game& g) { return g.no_cells > 0; }
// Feelings belong to characters, not scene slots, so both slots are translated first. Below 0 is
// dislike and above 0 is liking.
int Relation(const Game& g, int p, int v) { return g.charRelationship[CharOf(g, p)][CharOf(g, v)]; }
bool OnCageFace(const Game& g, int p) { return g.pPlatform[p] >= 11 && g.pPlatform[p] <= 24; }
bool ArmsType(int type) {
  return type == kWeapNightstick || type == kWeapGun || type == kWeapMachineGun || type == kWeapRifle;
}
// pTY is stored optOffsetY above the floor line. With an offset of 20, ground 300 is stored as
// 280; this adds it back and SetTarget takes it off, so the two must change together.
double TargetGround(const Game& g, int p) { return g.pTY[p] + g.optOffsetY; }
void SetTarget(Game& g, int p, double x, double ground) {
  g.pTX[p] = x;
  g.pTY[p] = ground - g.optOffsetY;
}
// A target equal to the player's own position leaves no distance to walk.
void Stop(Game& g, int p) {
  g.pTX[p] = g.pX[p];
  g.pTY[p] = g.pY[p] - g.optOffsetY;
}
void ClearRun(Game& g, int p) { g.pRunX[p] = g.pRunY[p] = 0; }

// The conversations that start at any distance from the user.
bool StartsAnywhere(int promo) {
  switch (promo) {
    case 101: case 103: case 106: case 107: case 118: case 119: case 120: case 123: case 124:
    case 125: case 126: case 145: case 148: case 300: case 317: case 588: case 598:
      return true;
    default:
      return false;
  }
}

// A random other active player acceptable as a focus, 0 after 10 x n draws.
int RandomOther(Game& g, int p) {
  const int n = g.no_plays;
  for (int tries = 1; tries <= 10 * n; ++tries) {
    const int v = ScenePlayer(g, Rnd(g, 1, n));
    if (v == 0 || v == p || g.pActive[v] <= 0) continue;
    // Strangers from another team are turned down on about half the draws, which favours
    // acquaintances and teammates without ruling others out.
    if (Rnd(g, 0, 1) == 0 && Relation(g, p, v) == 0 && g.pTeam[p] != g.pTeam[v]) continue;
    return v;
  }
  return 0;
}

// Whether player v is holding a stretched victim that player p cares about.
int HoldThreat(Game& g, int p, int v) {
  const int victim = ScenePlayer(g, g.pGrappling[v]);
  if (v == p || victim == 0 || g.pStretched[victim] == 0) return 0;
  return g.pTeam[victim] == g.pTeam[p] || Relation(g, p, victim) > 0 ? 1 : 0;
}

void Rethink(Game& g, int p) {
  const int n = g.no_plays;
  const int user = ScenePlayer(g, g.matchPlayer);
  int chance = 10 * n;
  if (g.matchPromo > 0) chance *= 10;
  // One draw serves several purposes: -1 picks the nearest opponent, 0 a random other, and 1 to n
  // name the player to look at. With 10 players the range goes up to 100, so most calls end here
  // and also skip the user and anger rules below.
  const int r = Rnd(g, -1, chance);
  if (r > n) return;
  if (FocViable(g, p) > 0) {
    if (r == -1) g.pFoc[p] = NearestOpponent(g, p, g.pX[p], g.pGround[p], 0);
    if (r == 0) {
      const int v = RandomOther(g, p);
      if (v > 0) g.pFoc[p] = v;
    }
    const int f = ScenePlayer(g, g.pFoc[p]);
    // Only a draw of -1 or 0 gets this far, so a grudge against a human player turns into pursuit
    // just now and then, and not while the player is already angry at someone.
    if (r <= 0 && !Warden(g, p) && g.pAnger[p] == 0 && f > 0 && g.pControl[f] > 0 && Relation(g, p, f) < 0 &&
        Rnd(g, 0, 1) == 0) {
      g.pAnger[p] = f;
      Trace(g, "Pursuing player as enemy!");
    }
    const int v = ScenePlayer(g, r);
    if (v > 0 && v != p) {
      const int cp = CharOf(g, p), cv = CharOf(g, v);
      const bool gang = g.charGang[cp] != 0 && g.charGang[cp] == g.charGang[cv];
      // Joining a gang member or partner must not break off a fetch, so only wandering or
      // following players switch.
      if (g.pAnger[p] == 0 && g.pAgenda[p] <= kAgendaFollow && g.pAgenda[p] >= 0 && (gang || Relation(g, p, v) == kPartner)) {
        g.pFoc[p] = v;
        g.pAgenda[p] = kAgendaFollow;
      }
      int suspect = v;
      // A user on the cage face draws a warden's eye whichever player was drawn.
      if (Warden(g, p) && user > 0 && OnCageFace(g, user)) suspect = user;
      int threat = HoldThreat(g, p, suspect);
      // Outside conversations a warden judges by FindCrime instead, which replaces the hold
      // result; everyone else reacts only to a friend or teammate being stretched.
      if (Warden(g, p) && g.matchPromo == 0) threat = FindCrime(g, p, suspect, 1);
      if (threat > 0 && suspect != p && LineOfSight(g, p, suspect) > 0) AlertPlayer(g, p, suspect);
    }
  }
  if (g.matchPromo == 0 && user > 0 && p != user) {
    const int c = CharOf(g, p);
    // Someone with something to say seeks the user out, but not in the quiet after a conversation.
    if ((g.charPromo[c] > 0 && g.promoDelay <= 0) || (Warden(g, p) && g.gamWarrant > 0)) {
      g.pFoc[p] = user;
      g.pAgenda[p] = kAgendaFollow;
    }
    // Character 0 is refused so that a mission target of 0 matches nobody.
    if (g.gamMission == kMissionFight && c != 0 && c == g.missionTarget) {
      g.pAnger[p] = user;
      g.pAgenda[p] = kAgendaFollow;
    }
  }
  // Runs last so that anger wins over any focus chosen above, including that of seeking the user
  // out.
  if (g.matchPromo == 0 && ScenePlayer(g, g.pAnger[p]) > 0) g.pFoc[p] = g.pAnger[p];
}

void Disapprove(Game& g, int p) {
  const int f = ScenePlayer(g, g.pFoc[p]);
  // Comparing the draw with the focus's own slot gives roughly a one in a hundred chance for each
  // call.
  if (!Warden(g, p) || f == 0 || g.matchPromo != 0 || Rnd(g, 0, 100) != f) return;
  if (FindCrime(g, p, f, 0) <= 0) return;
  const bool facing = g.pDir[p] > 0 ? g.pX[f] >= g.pX[p] : g.pX[f] <= g.pX[p];
  if (!facing || std::abs(g.pX[f] - g.pX[p]) >= 200 || std::abs(g.pGround[f] - g.pGround[p]) >= 50) return;
  if (g.pReaction[p] != 0 || g.pTaunt[p] > 0) return;
  const int last = static_cast<int>(g.libReferee.size()) - 1;
  g.pReaction[p] = g.libReferee[static_cast<size_t>(std::clamp(TruncInt(Round(RandomDecimal(g, 0, 1) * last)), 0, last))];
}

// The weapon a warden reaches for: the highest-numbered arm nobody or an inmate holds.
int WardenArms(Game& g) {
  for (int w = std::min(g.no_weaps, kMaxWeapons); w >= 1; --w) {
    // A negative weapY rules a weapon out here, as it does in AgendaRoll and FetchWeapon.
    if (!ArmsType(WeaponTypeOf(g, w)) || g.weapY[w] < 0) continue;
    const int holder = ScenePlayer(g, g.weapHolder[w]);
    if (holder == 0 || g.pRole[holder] == kRoleInmate) return w;
  }
  return 0;
}

void AgendaRoll(Game& g, int p) {
  // The normal range is 600; a busy player or a conversation makes it 6000, and a mental state
  // halves it.
  int chance = 600;
  if (g.pAgenda[p] > 1 || g.matchPromo > 0) chance *= 10;
  if (g.pMental[p] > 0) chance /= 2;
  int r = Draw(g, chance);
  // Shifting by 5 turns draws 0 to 9 into wandering instead of 0 to 4, so inmates at night take up
  // Wander, which sends them to their cells, twice as often.
  if (g.pRole[p] == kRoleInmate && InBlock(g) && Night(g)) r -= 5;
  if (r <= 4) {
    g.pAgenda[p] = kAgendaWander;
  } else if ((r == 5 || r == 6) && g.pFoc[p] > 0 && g.matchPromo == 0) {
    g.pAgenda[p] = kAgendaFollow;
  } else if (r == 10) {
    if (g.no_items > 0 && g.pCarrying[p] == 0 && g.pPlatform[p] == 0 && Rnd(g, 0, 1) == 0) {
      g.pAgenda[p] = kAgendaFetchItem;
      g.pPickUp[p] = Rnd(g, 1, g.no_items);
      if (Rnd(g, 0, 1) == 0) g.pPickUp[p] = NearestItem(g, p, g.pX[p], g.pGround[p], 300);
    }
  } else if (r == 11) {
    if (g.no_weaps > 0 && HeldWeapon(g, p) == 0) {
      g.pAgenda[p] = kAgendaFetchWeapon;
      // Weapons are stored as 100 plus their number so that one field serves both kinds: 7 is item
      // 7 and 107 is weapon 7. Negative values are orders about what is already in hand.
      g.pPickUp[p] = 100 + Rnd(g, 1, g.no_weaps);
      if (Warden(g, p)) {
        const int arms = WardenArms(g);
        if (arms > 0) g.pPickUp[p] = 100 + arms;
      }
      // The choices overwrite one another in turn: random, a warden's arms, the nearest, then the
      // weapon the focus holds. The check below therefore has to come after all of them.
      if (Rnd(g, 0, 1) == 0) g.pPickUp[p] = 100 + NearestWeapon(g, p, g.pX[p], g.pY[p], 300);
      const int f = ScenePlayer(g, g.pFoc[p]);
      if (Rnd(g, 0, 1) == 0 && f > 0 && HeldWeapon(g, f) > 0) g.pPickUp[p] = 100 + HeldWeapon(g, f);
      const int w = SceneWeapon(g, g.pPickUp[p] - 100);
      if (w == 0 || g.weapY[w] < 0) {
        g.pPickUp[p] = 0;
        g.pAgenda[p] = kAgendaWander;
      }
    }
  }
}

// The yard: inmates and calm wardens keep inside the cage, civilians outside and on their side.
void YardContainment(Game& g, int p) {
  if (g.gamLocation != kYard || g.pMental[p] > 0 || g.charPromo[CharOf(g, p)] > 0) return;
  const double tx = g.pTX[p], tg = TargetGround(g, p);
  // Corner 2 of block 3 is its south-east one, so this is the southern edge of the front fence.
  const int front = g.blockY[3][2];
  const int role = g.pRole[p];
  bool reset = false;
  if (role == kRoleInmate || (role == kRoleWarden && g.pAgenda[p] <= 1 && g.pAnger[p] == 0 && g.matchPromo != 317)) {
    reset = BeyondWalls(g, tx, tg) != 0 || tg >= front;
  } else if (role == kRoleCivilian) {
    reset = BeyondWalls(g, tx, tg) == 0 && tg < front;
    const bool north = g.pGround[p] < front || tg < front;
    // Catches a civilian who is to go from one side of the cage to the other while either end of
    // the walk lies north of the front line, where a straight path would lead through the cage.
    const bool across = (g.pX[p] <= g.cageX[1] + 50 && tx >= g.cageX[2] - 50) ||
                        (tx <= g.cageX[1] + 50 && g.pX[p] >= g.cageX[2] - 50);
    if (north && across) reset = true;
  }
  if (reset) {
    g.pAgenda[p] = kAgendaWander;
    // An old agenda of -1 differs from wandering, so Wander picks a new target in the same call.
    // This is why containment has to run before Wander.
    g.pOldAgenda[p] = -1;
    g.pPickUp[p] = 0;
  }
}

bool InsideYard(Game& g, double x, double ground) {
  return BeyondWalls(g, x, ground) == 0 && ground < g.blockY[3][2];
}

void PointInCell(Game& g, int p, int cell) {
  // A cell number out of range leaves the target alone, so a character without a valid cell keeps
  // the point picked before. A cell centred on x 200 gives targets from 50 to 350.
  if (cell < 1 || cell > 12) return;
  SetTarget(g, p, g.cellX[cell] + Rnd(g, -kCellHalfWidth, kCellHalfWidth),
            g.cellY[cell] + Rnd(g, -kCellHalfHeight, kCellHalfHeight));
}

void Wander(Game& g, int p) {
  int chance = 500;
  if (g.matchPromo > 0) chance *= 5;
  const int r = Draw(g, chance);
  // A new target comes on 2 of 500 draws, on 4 while pSatisfied lasts, and at once when the agenda
  // has just changed.
  if (!(r <= 1 || (r <= 3 && g.pSatisfied[p] > 0) || g.pAgenda[p] != g.pOldAgenda[p])) return;
  // A run value above 1 is a timed run, whose destination must not be wiped.
  if (g.pRun[p] <= 1) ClearRun(g, p);
  SetTarget(g, p, Rnd(g, 0, g.arenaWidth), Rnd(g, g.arenaHorizon, g.arenaHeight));
  if (g.pRole[p] == kRoleInmate && InBlock(g)) {
    const int cell = InsideCell(g, g.pX[p], g.pGround[p]);
    // A door more than 50 closed keeps the target inside the cell, but the homeward rule below may
    // still replace it.
    if (cell > 0 && cell <= kMaxCells && g.cellLocked[cell] > 50) PointInCell(g, p, cell);
    if (Night(g) || Rnd(g, 0, 1) == 0) {
      const int c = CharOf(g, p);
      if (g.charHome[c] == g.gamLocation) {
        PointInCell(g, p, g.charCell[c]);
      } else {
        LeaveArea(g, p);
      }
    }
  }
  if (g.gamLocation == kYard && g.pMental[p] == 0) {
    if (g.pRole[p] == kRoleCivilian) {
      // Drawn again until the point lies outside the cage or on or south of its front line.
      for (int tries = 0; tries < 1000; ++tries) {
        double x, y;
        // North of the fence the point is drawn on the civilian's own side of the cage, so the
        // walk does not lead through it. South of it any x will do, and y is kept below the front
        // line when x falls between the cage sides.
        if (g.pGround[p] < g.cageY[3]) {
          x = g.pX[p] < g.arenaWidth / 2.0 ? Rnd(g, -100, g.cageX[1]) : Rnd(g, g.cageX[2], g.arenaWidth + 100);
          y = Rnd(g, g.arenaHorizon, g.arenaHeight + 200);
        } else {
          x = Rnd(g, -200, g.arenaWidth + 200);
          y = x > g.cageX[1] && x < g.cageX[2] ? Rnd(g, g.cageY[3] + 15, g.arenaHeight + 200)
                                               : Rnd(g, g.arenaHorizon, g.arenaHeight + 200);
        }
        SetTarget(g, p, x, y);
        if (!InsideYard(g, x, y)) break;
      }
    } else {
      // A target already inside the cage is kept. The limit of 1000 tries ends the loop even if no
      // point fits, and then the last one stands.
      for (int tries = 0; tries < 1000 && !InsideYard(g, g.pTX[p], TargetGround(g, p)); ++tries) {
        SetTarget(g, p, Rnd(g, g.cageX[1], g.cageX[2]), Rnd(g, g.arenaHorizon, g.cageY[3] - 15));
      }
    }
  }
}

void Follow(Game& g, int p, int f) {
  double ground = g.pY[f];
  // A follower on the floor aims for the ground under a focus on a platform, not for the height of
  // its feet.
  if (g.pPlatform[f] != 0 && g.pPlatform[p] == 0) ground = g.pGround[f];
  g.pTX[p] = g.pX[f];
  g.pTY[p] = ground - g.optOffsetY;
  g.pFollowX[p] = 40;
  // A distance of 1 brings the follower right up to the platform. The team and conversation
  // distances below replace it when they apply.
  if (g.pPlatform[f] != 0 && g.pPlatform[f] != g.pPlatform[p]) g.pFollowX[p] = g.pFollowY[p] = 1;
  if (g.pAnger[p] != f && g.pTeam[p] == g.pTeam[f]) {
    g.pFollowX[p] = 60;
    g.pFollowY[p] = 20;
  }
  if (g.matchPromo > 0) {
    g.pFollowX[p] = 100;
    g.pFollowY[p] = 20;
  }
  const int armed = HeldWeapon(g, f);
  if (g.pAnger[p] == f && armed > 0 && HeldWeapon(g, p) == 0 && g.pCarrying[p] == 0 && Rnd(g, 0, 100) == 0) {
    g.pAgenda[p] = kAgendaFetchWeapon;
    g.pPickUp[p] = 100 + armed;
  }
}

bool MissionClient(const Game& g, int p, int kind, int stock) {
  // Keeps a mission's client from fetching the very prop the mission is about; character 0 never
  // counts as a client.
  return g.gamMission == kind && CharOf(g, p) != 0 && g.missionClient == CharOf(g, p) && g.missionProp == stock;
}

void FetchItem(Game& g, int p) {
  const int i = SceneItem(g, g.pPickUp[p]);
  if (i == 0) return;
  SetTarget(g, p, g.iX[i], g.iGround[i]);
  // An item that someone carries or that is part of a stack is given up, and pPickUp is cleared
  // with the agenda so no stale number remains.
  if (g.iCarrier[i] != 0 || g.iStacked[i] != 0 || MissionClient(g, p, kItemMission, g.iStockID[i])) {
    g.pAgenda[p] = kAgendaWander;
    g.pPickUp[p] = 0;
  }
}

void FetchWeapon(Game& g, int p) {
  const int n = g.pPickUp[p] - 100;
  const int w = SceneWeapon(g, n);
  if (n <= 0 || w == 0) {
    g.pAgenda[p] = kAgendaWander;
    g.pPickUp[p] = 0;
    return;
  }
  const int holder = ScenePlayer(g, g.weapHolder[w]);
  // A held weapon is sought at its holder's ground line, since the weapon itself is up in the
  // holder's hand.
  SetTarget(g, p, g.weapX[w], holder > 0 ? g.pGround[holder] : g.weapGround[w]);
  if (holder > 0 && holder != p) {
    const int user = g.matchPlayer;
    // When attacking the holder makes no sense, the fetch is dropped on roughly 1 draw in 11, but
    // only about 1 in 101 if the holder is a user the player does not like, so that chase lasts
    // longer.
    const int c = holder == user && Relation(g, p, user) <= 0 ? 100 : 10;
    if (AttackSensible(g, p, holder) == 0 && Rnd(g, 0, c) == 0) {
      g.pAgenda[p] = kAgendaWander;
      g.pPickUp[p] = 0;
    }
    if (g.matchPromo > 0 && g.negStage < 2 && g.promoActor[2] == p) {
      // Setting the old agenda too hides the change from Wander, so no new walk target is picked
      // because of it.
      g.pAgenda[p] = g.pOldAgenda[p] = kAgendaWander;
      g.pPickUp[p] = 0;
    }
  }
  if (g.weapY[w] < 0 || MissionClient(g, p, kWeaponMissionA, g.weapStockID[w]) ||
      MissionClient(g, p, kWeaponMissionB, g.weapStockID[w])) {
    g.pAgenda[p] = kAgendaWander;
    g.pPickUp[p] = 0;
  }
}

void HoldingWeapon(Game& g, int p, int w) {
  const int promo = g.matchPromo;
  if (promo == 190 || promo == 191 || promo == 551 || promo == 552 || promo == 553) return;
  const int type = WeaponTypeOf(g, w);
  const int r = Draw(g, 10000);
  if (r <= 1) g.pPickUp[p] = -1;
  if (r == 2) g.pPickUp[p] = -2;
  if (type == kWeapFootball || type == kWeapBasketball || type == kWeapAmericanFootball) {
    // Balls are let go far sooner: draws 2 to 12 give the order, 11 in 10000 against 1 for other
    // weapons.
    if (r >= 2 && r <= 12) g.pPickUp[p] = -2;
  }
  // Runs after the draws so that it cancels them: wardens hang on to their arms.
  if (Warden(g, p) && ArmsType(type)) g.pPickUp[p] = 0;
  if (g.pAgenda[p] == kAgendaFetchWeapon) g.pAgenda[p] = kAgendaWander;
}

void Fight(Game& g, int p, int f) {
  int posture = AttackViable(g, f);
  const bool dying = g.pAnim[f] == kAnimDyingBack || g.pAnim[f] == kAnimDyingFront;
  const bool sensible = AttackSensible(g, p, f) > 0;
  // A dying focus that makes no sensible target gets posture -1, which passes the check below but
  // may lead only to a grapple.
  if (dying && !sensible) posture = -1;
  if (posture == 0) return;
  // This is the size of the draw, so smaller is fiercer. Draws 0 to 10 go on, which is 11 in 25
  // when angry and 11 in 1000 otherwise; a focus that is down makes that 11 in 125 for the angry.
  int intensity = g.pAnger[p] == f || g.pMental[p] > 0 ? 25 : 1000;
  if (posture > 1 && g.pGrappling[f] == 0) intensity *= 5;
  if (g.pDT[f] <= 0 || g.pDT[f] >= g.optLieTim) intensity *= 5;
  if (g.pTaunt[p] > 0) intensity *= 2;
  if (g.pPlatform[f] != 0 && g.pPlatform[f] != g.pPlatform[p]) intensity *= 2;
  if (dying && posture > 0 && intensity < 10000) intensity = 10000;
  const int r = Draw(g, intensity);
  if (r > 10) return;
  double reach = 100;
  const int facing = g.pDir[f] > 0 ? (g.pX[p] >= g.pX[f]) : (g.pX[p] <= g.pX[f]);
  // A focus on the run is met from 300 away when it heads toward the player, but only within 50
  // when it heads away.
  if (g.pAnim[f] == kAnimWalking && g.pRunUp[f] > 0) reach = facing ? 300 : 50;
  if (g.pPlatform[p] >= 5) reach = 300;
  const int w = HeldWeapon(g, p);
  if (w > 0) {
    const int type = WeaponTypeOf(g, w);
    // A held weapon that passes this test adds a third, so 100 becomes about 133. For a gun the
    // reach is drawn across the whole screen width, so shots come at varying distances.
    if (g.weapHold[type] > 0) reach += reach / 3;
    if (g.weapGun[type] > 0) reach = Rnd(g, 0, g.screenWidth);
  }
  const double d = std::abs(g.pX[f] - g.pX[p]);
  if (d > reach || !(InLine(g, p, f, 20) || g.pPlatform[p] != 0) || !(sensible || posture == -1)) return;
  const bool canGrab = g.pGrappling[f] == 0 && g.pGrappler[f] == 0;
  if (reach != 300 && posture == 1 && g.pPlatform[f] == 0 && !Warden(g, p)) {
    // Against a standing focus, draws 0 to 4 give attack 1, 5 and 6 attack 2, 7 attack 3, and 8 to
    // 10 a grapple. Beyond a distance of 100 only attack 1 remains.
    if (r <= 4) g.pAttack[p] = 1;
    if (d <= 100) {
      if (r == 5 || r == 6) g.pAttack[p] = 2;
      if (r == 7) g.pAttack[p] = 3;
      if (r >= 8 && canGrab) g.pGrapple[p] = f;
    }
  } else {
    // Here the weight moves to attack 3 on draws 3 to 5 and to grapples on 6 to 10. Wardens use
    // this table whatever the posture.
    if (r <= 1) g.pAttack[p] = 1;
    if (d <= 100) {
      if (r == 2) g.pAttack[p] = 2;
      if (r >= 3 && r <= 5) g.pAttack[p] = 3;
      if (r >= 6 && canGrab) g.pGrapple[p] = f;
    }
  }
  // The two dying cases are opposites: a sensible target may be struck but not grabbed, the other
  // grabbed but not struck.
  if (dying && posture > 0) g.pGrapple[p] = 0;
  if (dying && posture == -1) g.pAttack[p] = 0;
}

// In a block, routes a walk between cells through the line in front of each row.
void CellRouting(Game& g, int p) {
  const double t = TargetGround(g, p);
  const int here = InsideCell(g, g.pX[p], g.pGround[p]);
  const int there = InsideCell(g, g.pTX[p], t);
  // Also covers a start and a target that are both outside the cells, which need no detour.
  if (here == there) return;
  if (here >= 7 && here <= 12 && t >= kFrontRow) SetTarget(g, p, g.pTX[p], kFrontRow);
  if (here >= 1 && here <= 6 && t <= kBackRow) SetTarget(g, p, g.pTX[p], kBackRow);
  // While the player is more than 150 to the side of the target cell's centre, it keeps to the
  // line of that cell's row. Only then may it turn in, so it enters through the front and not
  // through a side wall. This comes last, so the target's row decides the line.
  if (there >= 1 && there <= 12 &&
      (g.pX[p] < g.cellX[there] - kCellHalfWidth || g.pX[p] > g.cellX[there] + kCellHalfWidth)) {
    SetTarget(g, p, g.pTX[p], there >= 7 ? kFrontRow : kBackRow);
  }
}

// A civilian south of the yard's front fence heading north walks around the fence ends.
void YardRouting(Game& g, int p) {
  if (g.gamLocation != kYard || g.pRole[p] != kRoleCivilian) return;
  if (g.pGround[p] <= g.cageY[3] || TargetGround(g, p) > g.cageY[3]) return;
  const double half = g.arenaWidth / 2.0;
  // Aims 10 beyond the south-west corner of block 1, or beyond the south-east corner of block 2
  // for targets in the east half. With that west corner at 228, the walk goes to 218 first; once
  // past the corner the real target stands again.
  if (g.pX[p] > g.blockX[1][3] && g.pTX[p] > g.blockX[1][3] && g.pTX[p] < half) g.pTX[p] = g.blockX[1][3] - 10;
  if (g.pX[p] < g.blockX[2][2] && g.pTX[p] < g.blockX[2][2] && g.pTX[p] > half) g.pTX[p] = g.blockX[2][2] + 10;
}

void LieDown(Game& g, int p) {
  if (g.pAnim[p] != kAnimIdle || g.pAnger[p] != 0) return;
  // The range follows health: 5000 gives 20000, and night halves it to 10000. Near zero it makes
  // the player lie down at once.
  int chance = TruncInt(g.pHealth[p] * 4);
  if (Warden(g, p)) chance *= 2;
  if (g.matchPromo > 0 && FindActor(g, p) > 0) chance *= 10;
  if (Night(g)) {
    chance /= 2;
    const int c = CharOf(g, p);
    const int cell = g.charCell[c];
    if (g.pRole[p] == kRoleInmate && g.charHome[c] == g.gamLocation && cell >= 1 && cell <= 12 &&
        InsideCell(g, g.pX[p], g.pGround[p]) == cell && std::abs(g.pX[p] - g.cellX[cell]) <= 50 &&
        ((cell <= 6 && g.pY[p] < 240) || (cell >= 7 && g.pGround[p] > 500))) {
      // At the back of an inmate's own cell at night the range falls from 10000 to 100, so it soon
      // goes to bed once it gets there.
      chance /= 100;
    }
  }
  if (chance <= 0 || Draw(g, chance) == 0) ChangeAnim(g, p, kAnimLyingDown);
}

void Conversations(Game& g, int p) {
  const int user = ScenePlayer(g, g.matchPlayer);
  if (g.matchPromo != 0 || g.pAnim[p] == kAnimAsleep || user == 0 || p == user) return;
  const int c = CharOf(g, p);
  if (g.charPromo[c] <= 0) {
    // About one character of the scene looks for something to say each frame.
    if (Rnd(g, 1, g.no_plays) == p) FindPromos(g, p, user);
    return;
  }
  // What the character meant to say may no longer hold by the time it gets to say it.
  RevisePromos(g, p, user);
  const int promo = g.charPromo[c];
  if (promo <= 0) return;
  int rx = 200, ry = 50;
  // Inside a cell the reach is narrower but deeper, 100 each way instead of 200 by 50.
  if (InsideCell(g, g.pX[user], g.pGround[user]) > 0) rx = ry = 100;
  if (promo == 190 || promo == 191) {
    rx = 100;
    ry = 25;
  }
  if (InProximity(g, p, user, rx, ry, 1) > 0 || StartsAnywhere(promo)) {
    // The code was copied to promo beforehand, so clearing the slot first loses nothing, and the
    // line is not started a second time.
    g.charPromo[c] = 0;
    TriggerPromo(g, p, user, promo);
  }
}

}  // namespace

void AI(Game& g, int slot) {
  const int p = ScenePlayer(g, slot);
  if (p == 0) return;
  Rethink(g, p);
  Disapprove(g, p);
  AgendaRoll(g, p);
  if (g.matchPromo > 0 && FindActor(g, p) > 0) {
    const int promo = g.matchPromo;
    // Actors in most conversations stop on about 2 draws in 100, and in the listed ones on every
    // call.
    if (Draw(g, 100) <= 1 || promo == 190 || promo == 191 || promo == 300 || promo == 317) {
      Stop(g, p);
      g.pAgenda[p] = g.pOldAgenda[p] = kAgendaWander;
      ClearRun(g, p);
    }
  }
  if (g.pNowhere[p] > 10) {
    if (Tracing(g)) Trace(g, g.charName[CharOf(g, p)] + " was getting nowhere.");
    Stop(g, p);
    g.pAgenda[p] = kAgendaWander;
    // The old agenda becomes 0 or -1. With -1 Wander picks a new target right away; with 0 it
    // usually leaves the player standing where it stopped.
    g.pOldAgenda[p] = -Rnd(g, 0, 1);
    g.pNowhere[p] = 0;
  }
  if (g.pBlind[p] > 0 || g.pDizzy[p] > 0) g.pAgenda[p] = kAgendaWander;
  YardContainment(g, p);
  // The distances go back to these values on every call, so what Follow sets does not outlast the
  // agenda.
  g.pFollowX[p] = 10;
  g.pFollowY[p] = 5;
  if (g.pSatisfied[p] > 0) --g.pSatisfied[p];
  if (g.pAgenda[p] == kAgendaWander) Wander(g, p);
  // Must come after Wander, which compares the two to notice a new agenda.
  g.pOldAgenda[p] = g.pAgenda[p];
  const int f = ScenePlayer(g, g.pFoc[p]);
  if (g.pAgenda[p] == kAgendaFollow && f > 0) Follow(g, p, f);
  if (g.pAgenda[p] == kAgendaFetchItem && g.pPickUp[p] >= 1 && g.pPickUp[p] <= 99) FetchItem(g, p);
  if (g.pCarrying[p] > 0) {
    const int r = Draw(g, 100);
    if (r <= 1) g.pPickUp[p] = -1;
    // Draw 0 also fell under the rule above, so it starts a run along with the -1 order, while
    // draw 1 gives the order alone.
    if (r == 0) g.pRun[p] = 1;
    if (g.pAgenda[p] == kAgendaFetchItem) g.pAgenda[p] = kAgendaWander;
  }
  if (g.pAgenda[p] == kAgendaFetchWeapon) FetchWeapon(g, p);
  const int held = HeldWeapon(g, p);
  if (held > 0) HoldingWeapon(g, p, held);
  // A negative pPickUp means something is about to leave the hands, so no attack is started on top
  // of it.
  if (f > 0 && f != p && g.pPickUp[p] >= 0) Fight(g, p, f);
  // A focus that FocViable rejects is approached to within 40 whatever the agenda says, except in
  // a grapple, a conversation or on the cage face.
  if (f > 0 && FocViable(g, p) == 0 && g.pGrappling[p] == 0 && g.matchPromo == 0 && !OnCageFace(g, p)) {
    const double ground = g.pPlatform[f] != 0 && g.pPlatform[p] == 0 ? g.pGround[f] : g.pY[f];
    g.pTX[p] = g.pX[f];
    g.pTY[p] = ground - g.optOffsetY;
    g.pFollowX[p] = 40;
  }
  // Routing comes after everything that sets a target, or its detour would be overwritten. The run
  // destination below then copies the routed point.
  if (InBlock(g)) CellRouting(g, p);
  YardRouting(g, p);
  int chance = 500;
  if (std::abs(g.pTX[p] - g.pX[p]) > 100) chance /= 2;
  if (g.pAnger[p] > 0) chance /= 2;
  // The range is 500, halved for a target more than 100 away and halved again by anger, so 125 at
  // the least. A timed run keeps its destination.
  if (Draw(g, chance) <= 1 && g.pRun[p] <= 1) {
    g.pRunX[p] = g.pTX[p];
    g.pRunY[p] = g.pTY[p];
  }
  if (Draw(g, 500) <= 1) TriggerTaunt(g, p);
  LieDown(g, p);
  Conversations(g, p);
}

void LeaveArea(Game& g, int slot) {
  const int p = ScenePlayer(g, slot);
  if (p == 0 || g.pControl[p] != 0 || g.gamLocation == kYard) return;
  const int loc = g.gamLocation;
  const double half = g.arenaWidth / 2.0;
  // Elsewhere the nearer side is taken, but the east block is always left westward and the west
  // block always eastward, whichever half the player is in.
  if ((g.pX[p] < half && loc != kWestBlock) || loc == kEastBlock) g.pTX[p] = -200;
  if ((g.pX[p] > half && loc != kEastBlock) || loc == kWestBlock) g.pTX[p] = g.arenaWidth + 200;
  const bool block = loc >= kNorthBlock && loc <= kWestBlock;
  const double ground = block ? Rnd(g, 270, 495) : Rnd(g, 300, g.arenaHeight + 250);
  g.pTY[p] = ground - g.optOffsetY;
  // Near the middle, and always in the chapel, the way out is south: y goes 250 past the arena's
  // edge, replacing the depth just drawn. In a block x is also moved to within 150 of the middle.
  if (Reached(g.pX[p], half, 250) || loc == kChapel) {
    if (block) g.pTX[p] = half + Rnd(g, -150, 150);
    g.pTY[p] = g.arenaHeight + 250;
  }
}
