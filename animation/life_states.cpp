#include "animation/life_states.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/input_calls.h"
#include "animation/platforms.h"
#include "animation/player_calls.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "characters/roster.h"
#include "characters/scene_calls.h"
#include "animation/career_calls.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "world/tunnels.h"
#include "world/world_tests.h"

namespace {

// How far in front of a bed's floor line, and past its ends, a player may stand and still get onto it
// to sleep: a step or two away.
constexpr double kBedFront = 60, kBedEnd = 20;
constexpr int kSeatLieOn = -1;
constexpr int kStatReputation = 1;
constexpr int kPromoApology = 107, kPromoBlame = 106, kPromoConcede = 148, kPromoAccuse = 153, kPromoThanks = 154;
constexpr int kPromoBedRebuke = 324;
constexpr int kEndPhase = 1000;  // a prayer's timer from the moment it ends
constexpr int kDigReach = 60;    // how far ahead of the digger the shovel bites
constexpr int kDirtStyles[] = {2, 4, 8};
constexpr int kSpeedClock = 1, kSpeedFrames = 2;
constexpr int kWakeChance = 1000;

double Random(Game& g) { return RandomDecimal(g, 0, 1); }

// A human at the controls, not steered by a mental break.
bool Human(const Game& g, int p) { return g.pControl[p] > 0 && g.pMental[p] == 0; }
bool Pressing(Game& g, int p) { return DirPressed(g, p) != 0 || ActionPressed(g, p) != 0; }

const Sound& DeathCry(const Game& g, int p, int n) {
  return g.charGender[CharOf(g, p)] > 0 ? g.sFemDeath[n] : g.sDeath[n];
}

// The slow heave of a dying body on its back (100) or face down (101).
void DyingPose(Game& g, int p, int tick) {
  if (g.pAnim[p] == kAnimDyingBack) {
    Pose(g, p, tick <= 9 ? 1031 : 1030, 6);
    if (tick >= 20) g.pAnimTim[p] = -1;
    return;
  }
  if (tick <= 2) Pose(g, p, kPoseDyingFaceDown, 3);
  else Pose(g, p, tick <= 12 ? 1032 : 1033, 6);
  if (tick >= 22) g.pAnimTim[p] = 2;
}

// Tells the roster what the user's kill means to each who knew the dead: friends may come to
// accuse, enemies to thank.
void SpreadTheKill(Game& g, int dead) {
  const int count = std::min(g.no_chars, kMaxChars);
  for (int c = 1; c <= count; ++c) {
    if (c == g.gamChar || c == dead || g.charPromo[c] != 0) continue;
    const int feeling = g.charRelationship[c][dead];
    if (feeling > 0) RiskPromo(g, c, kPromoAccuse, dead, 1);
    if (feeling < 0) RiskPromo(g, c, kPromoThanks, dead, 1);
  }
}

// The end of dying, now and then: the body dies or pulls through, and either way lies again.
void DyingResolution(Game& g, int p, int tick) {
  const int r = Rnd(g, 0, 100);
  if ((r == 4 || r == 5) && tick > 5) ProduceSound(g, DeathCry(g, p, 2), g.pX[p], g.pY[p], 1);
  if (r > 3 || tick <= 10) return;
  const int u = ScenePlayer(g, g.matchPlayer);
  const int attacker = ScenePlayer(g, g.pAttacker[p]);
  const int cp = CharOf(g, p);
  int c = 5;
  if (u > 0 && (p == u || attacker == u)) c = 2;
  else if (OnScreen(g, g.pX[p], g.pGround[p], 0) == 0) c = 10;
  if (u > 0 && attacker == u && g.charRelationship[CharOf(g, attacker)][cp] < 0) c = 1;
  if (Rnd(g, 0, c) == 0 && FindActor(g, p) == 0) g.pDead[p] = 1;
  const bool dead = g.pDead[p] > 0;
  if (attacker > 0 && attacker != p) {
    AlertOthers(g, attacker, p);
    if (p == u && !dead) RiskPromo(g, CharOf(g, attacker), kPromoApology, 0, 2);
    if (attacker == u && !dead && g.matchPromo != kPromoConcede) RiskPromo(g, cp, kPromoBlame, 0, 2);
    if (attacker == u && dead) {
      g.pMind[u] /= 2;
      ChangeStat(g, g.gamChar, kStatReputation, 1);
      SpreadTheKill(g, cp);
    }
  }
  const bool front = g.pAnim[p] == kAnimDyingFront;
  ChangeAnim(g, p, front ? kAnimLyingFront : kAnimLyingBack);
  g.pStagger[p] = g.pX[p];
  if (front) Pose(g, p, kPoseDyingFaceDown, 2);
  if (dead) {
    ProduceSound(g, DeathCry(g, p, 3), g.pX[p], g.pY[p], 1);
    return;
  }
  g.pSell[p] = front ? 56 : 58;
  g.pAnimTim[p] = 1;
  g.pHealth[p] = 1000;
  g.pDT[p] = g.optLieTim;
  ChokeVoice(g, p, 0.5);
}

// A fit of tears once the mind has given out, ending in a stagger back to the feet.
void CryingState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 7) {
    const int before = g.pOldAnim[p];
    Pose(g, p, before == kAnimAllFours || before == kAnimCrawling ? 1029 : 1027, 3);
    if (before == kAnimGroggy) g.pLowerFrame[p] = kPoseCrying;
  } else if (t <= 22) {
    Pose(g, p, kPoseCrying, 5);
  } else if (t <= 28) {
    Pose(g, p, kPoseAllFours, 5);
  } else if (t <= 45) {
    Pose(g, p, kPoseCryingKneeling, 5);
  } else {
    Pose(g, p, kPoseAllFours, 5);
  }
  if (t < 55) return;
  ChangeAnim(g, p, kAnimRising);
  g.pDT[p] = g.optCrawlTim - 1;
  g.pSell[p] = 92;
  g.pSellTim[p] = 30;
  g.pAgenda[p] = 0;
  g.pOldAgenda[p] = -1;
}

// The scene item the player lies on, 0 on the floor.
int BedItem(const Game& g, int p) { return g.pPlatform[p] > kItemPlatform ? SceneItem(g, g.pPlatform[p] - kItemPlatform) : 0; }

// A whole, free bed (or any item one lies on) the player stands at, within its length and its
// depth on the floor; 0 none. The nearest along the floor is chosen.
int BedAlongside(const Game& g, int p) {
  int best = 0;
  double bestGap = 0;
  for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
    const int type = ItemTypeOf(g, i);
    if (type <= 0 || g.iSeat[type] != kSeatLieOn || g.iBroken[i] != 0 || g.iCarrier[i] != 0) continue;
    const double gap = std::abs(g.pX[p] - g.iX[i]);
    const double depth = g.iGround[i] - g.pGround[p];
    if (gap > g.iWidth[type] + kBedEnd || depth < -kBedFront || depth > g.iDepth[type] + kBedEnd) continue;
    if (best == 0 || gap < bestGap) best = i, bestGap = gap;
  }
  return best;
}

// Kneeling, then lying down; on an item the body settles along it.
void LyingDownState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  // Nobody sleeps with a shovel in hand: whatever is held is set down first.
  if (t <= 4) PutWeaponDown(g, p);
  // Lying down beside a bed gets onto it: the climb ends lying down on top (at tick 4).
  if (t == 0 && g.pPlatform[p] == 0 && g.pGrappling[p] == 0 && g.pGrappler[p] == 0) {
    const int bed = BedAlongside(g, p);
    if (bed > 0) {
      const int type = ItemTypeOf(g, bed);
      MountPlatform(g, p, kItemPlatform + bed, TruncInt(g.iX[bed]), TruncInt(g.iY[bed] - g.iHeight[type]),
                    TruncInt(g.iGround[bed] + 2));
      return;
    }
  }
  // Down on a knee, sat back onto an elbow, then flat on the back: the sit has a frame of its own,
  // not the tunnel climb's crouch, so the body lies down instead of falling back.
  if (t <= 3) Pose(g, p, kPoseOneKnee, 3);
  else if (t <= 7) Pose(g, p, kPoseSittingBackToSleep, 3);
  else Pose(g, p, kPoseAsleep, 4);
  if (t == 1) StepSound(g, p, 0.5);
  if (t == 7) ProduceSound(g, g.sFall, g.pX[p], g.pGround[p], 0.25);
  const int bed = BedItem(g, p);
  if (bed > 0) g.pX[p] = SmoothTransition(g.pX[p], g.iX[bed], g.pTransition[p]);
  if (t >= 12) ChangeAnim(g, p, kAnimAsleep);
}

// Someone lying down beside a sleeper on the same item wakes it, unless they are partners; the
// user seen doing it by a warden risks a rebuke and a charge.
void BedSharing(Game& g, int p) {
  const int a = g.pAnim[p], t = g.pAnimTim[p];
  if (!((a == kAnimLyingDown && t == 5) || (a == kAnimAsleep && t == 0)) || BedItem(g, p) == 0) return;
  const int cp = CharOf(g, p);
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (v == p || g.pPlatform[v] != g.pPlatform[p] || g.pAnim[v] != kAnimAsleep) continue;
    const int cv = CharOf(g, v);
    if (g.charRelationship[cp][cv] >= 2) continue;
    PainSound(g, v, 0.5);
    ImpactChecks(g, p, v);
    ChangeAnim(g, v, kAnimWaking);
    if (p != g.matchPlayer) continue;
    const int w = FindWitness(g, p, 0, kRoleWarden);
    if (w == 0) continue;
    const int c = g.charGender[cp] == 0 && g.charGender[cv] == 1 ? 1 : 5;
    RiskPromo(g, CharOf(g, w), kPromoBedRebuke, cv, c);
    RiskArrest(g, kCrimeHolding, cv, 2 * c);
  }
}

// Asleep: snoring, resting faster in a bed and while the night is sped through, and waking.
void AsleepState(Game& g, int p) {
  Pose(g, p, kPoseAsleep, 3);
  const int speed = g.gamSpeedUp;
  const bool user = p == g.matchPlayer;
  const bool snores = user ? Rnd(g, 0, speed == kSpeedFrames ? 40 : 20) == 0
                           : Rnd(g, 0, speed == kSpeedFrames ? 80 : 40) == 0;
  if (snores) ProduceSound(g, g.sSnore, g.pX[p], g.pGround[p], Random(g) / (user ? 2 : 4));
  g.pHP[p] += 1;
  const bool bedded = g.pPlatform[p] != 0 || g.pSeat[p] > 0;
  g.pHealth[p] += bedded ? 5 : 3;
  g.pMind[p] += bedded ? 3 : 2;
  if (speed == kSpeedClock) {
    g.pHealth[p] += 12;
    g.pMind[p] += 5;
  } else if (speed == kSpeedFrames) {
    g.pHealth[p] += 5;
    g.pMind[p] += 2;
  }
  if (g.pAnimTim[p] < 5 || g.pHealth[p] <= 1000) return;
  bool wakes;
  if (Human(g, p)) {
    wakes = g.matchPromo == 0 && Pressing(g, p);
  } else {
    int c = kWakeChance;
    if (speed == kSpeedClock) c /= 2;
    if (speed == kSpeedFrames) c *= 2;
    if (g.gamHours >= g.optWakeTime && g.gamHours < g.optBedTime) c /= 2;
    if (g.pHealth[p] >= kHealthMax) c /= 4;
    wakes = Rnd(g, 0, c) == 0;
  }
  if (wakes) ChangeAnim(g, p, kAnimWaking);
}

void WakingState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 3) Pose(g, p, kPoseClimbingOut, 3);
  else if (t <= 7) Pose(g, p, kPoseOneKnee, 3);
  else Pose(g, p, kPoseSwayFront, 3);
  if (t == 1) StepSound(g, p, 0.5);
  if (t >= 11) {
    ChangeAnim(g, p, kAnimIdle);
    g.pHP[p] = std::max(g.pHP[p], 100.0);
  }
}

// One prayer position: its poses, from which tick it may end, and a computer's end draw.
struct PrayerRow {
  int code, endTick, endDraw;
};
constexpr PrayerRow kPrayers[] = {{106, 10, 200}, {107, 10, 100}, {108, 20, 200}};

// The prayer poses of position `code` at tick t.
void PrayerPose(Game& g, int p, int code, int t) {
  if (code == 108) {
    if (t >= 100) g.pAnimTim[p] = t = 0;  // a bow and a rise every 100 frames
    if (t <= 5) Pose(g, p, kPoseClimbingOut, 4);
    else if (t <= 11) Pose(g, p, kPoseAllFours, 4);
    else if (t <= 89) Pose(g, p, kPosePraying, 5);
    else Pose(g, p, kPoseClimbingOut, 4);
    return;
  }
  if (t <= 5) Pose(g, p, kPoseClimbingOut, 4);
  else Pose(g, p, code == 106 ? 1080 : 1078, 5);
}

// Kneeling in prayer, which calms the mind, until the player chooses, or chances, to rise.
void PrayingState(Game& g, int p) {
  const int code = g.pAnim[p];
  const PrayerRow& row = kPrayers[code - kAnimPrayingFirst];
  g.pEyes[p] = 3;
  if (g.pAnimTim[p] < kEndPhase) {
    const int t = g.pAnimTim[p];
    PrayerPose(g, p, code, t);
    if (t >= row.endTick) {
      const bool ends = g.pControl[p] == 0 ? Rnd(g, 0, row.endDraw) == 0 : Pressing(g, p);
      if (ends) g.pAnimTim[p] = kEndPhase;
    }
    g.pMind[p] += 5;
    if (p == g.matchPlayer && Rnd(g, 0, 300) == 0) ChangeStat(g, CharOf(g, p), kStatReputation, -1);
  }
  const int t = g.pAnimTim[p];
  if (t < kEndPhase) return;
  if (t == kEndPhase) StepSound(g, p, 0.5);
  Pose(g, p, t <= kEndPhase + 5 ? 78 : 10, t <= kEndPhase + 5 ? 4 : 3);
  if (t >= kEndPhase + 10) ChangeAnim(g, p, kAnimStraightening);
}

// A stroke of the shovel into the floor or the back wall ahead: it may open or deepen a tunnel.
void DiggingState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const bool wall = g.pGround[p] < g.arenaHorizon + 10;
  if (t <= 6) Pose(g, p, wall ? 1073 : 1060, 4);
  else if (t <= 10) Pose(g, p, wall ? 1072 : 1059, 3);
  const int w = HeldWeapon(g, p);
  const bool burning = w > 0 && g.weapFire[w] > 0;
  if (t == 9) {
    if (w > 0) ProduceSound(g, g.weapSound[WeaponTypeOf(g, w)], g.pX[p], g.pGround[p], 0.1 + Random(g) / 2);
    if (burning) ProduceSound(g, g.sIgnite, g.pX[p], g.pGround[p], Random(g) / 2);
    // Only a stroke in a game scene reaches the world's tunnels; a preview digs at nothing.
    if ((Rnd(g, 0, 1) == 0 || burning) && g.screen == kScreenGame) {
      const int x = TruncInt(g.pX[p] + kDigReach * g.pDir[p]), ground = TruncInt(g.pGround[p]);
      CreateTunnel(g, x, ground, 1);
      g.pMind[p] += 100;
      if (TunnelViable(g, g.gamLocation, x, ground) != 0) {
        const double y = wall ? g.pGround[p] - 0.6 * g.pScale[p] : g.pGround[p];
        for (int style : kDirtStyles) {
          if (Rnd(g, 0, 2) == 0) CreateSpurt(g, style, 0.1 + Random(g) / 2, 0, Rnd(g, -45, 45), x, y, g.pGround[p]);
        }
      }
    }
  }
  g.pHealth[p] -= 1;
  if (t < 10) return;
  ChangeAnim(g, p, kAnimIdle);
  if (g.pControl[p] == 2) g.pAnimTim[p] = 20;
}

// Down on the knees and into the hole: once in, the scene ends for the journey.
void IntoTunnelState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 3) Pose(g, p, kPoseOneKnee, 3);
  else Pose(g, p, kPoseClimbingOut, 3);
  if (t == 3) StepSound(g, p, 0.5);
  if (t < 7) return;
  // Only a pending journey leads anywhere; without one the crawler climbs back out.
  if (g.tunnelGo > 0) g.go = g.tunnelGo;
  else ChangeAnim(g, p, kAnimOutOfTunnel);
}

void OutOfTunnelState(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 4) Pose(g, p, kPoseClimbingOut, 3);
  else Pose(g, p, kPoseCrouched, 3);
  if (t == 4) StepSound(g, p, 0.5);
  if (t >= 7) ChangeAnim(g, p, kAnimGroggy);
}

}  // namespace

void LifeStates(Game& g, int p) {
  const int a = g.pAnim[p];
  if (a == kAnimDyingBack || a == kAnimDyingFront) {
    const int tick = g.pAnimTim[p];
    DyingPose(g, p, tick);
    DyingResolution(g, p, tick);
  }
  if (g.pAnim[p] == kAnimCrying) CryingState(g, p);
  if (g.pAnim[p] == kAnimLyingDown) LyingDownState(g, p);
  BedSharing(g, p);
  if (g.pAnim[p] == kAnimAsleep) AsleepState(g, p);
  if (g.pAnim[p] == kAnimWaking) WakingState(g, p);
  if (g.pAnim[p] >= kAnimPrayingFirst && g.pAnim[p] <= kAnimPrayingLast) PrayingState(g, p);
  if (g.pAnim[p] == kAnimDigging) DiggingState(g, p);
  if (g.pAnim[p] == kAnimIntoTunnel) IntoTunnelState(g, p);
  if (g.pAnim[p] == kAnimOutOfTunnel) OutOfTunnelState(g, p);
}
