// The user's stats and cash during play, and every player's toilet urges and vomiting.
#include <algorithm>
#include <climits>
#include <string>

#include "animation/animation_codes.h"
#include "animation/posture.h"
#include "characters/pose_tables.h"
#include "characters/roster.h"
#include "objects/scene_objects.h"
#include "objects/weapon_handling.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

constexpr int kGreen = 0x00FF00, kRed = 0xFF0000;
// Lengths, in meter updates, of the colour flash on a changed number. They go into meterStatTim
// with a sign, plus for a gain and minus for a loss, and the meter steps them back to zero.
constexpr int kStatFlash = 50, kCashFlash = 25;
constexpr int kWeapFood = 42;
constexpr int kStyleWet = 6, kStyleDrops = 3, kStyleMess = 4;

// Lifts a gesture timer below 5 to 5 and sets the pose. A gesture with 5 or more left keeps its
// own pose, so calling this on each frame of an urge cuts no longer gesture short.
void HoldGesture(Game& g, int p, int pose) {
  if (g.pTaunt[p] >= 5) return;
  g.pTaunt[p] = 5;
  g.pTauntFrame[p] = pose;
}

// An urge that ran out away from a toilet: outside the Bathroom it shames the player.
void Accident(Game& g, int p) {
  if (g.gamLocation == kBathroom) return;
  g.pMind[p] -= 1000;
  ChangeStat(g, g.pChar[p], kStatReputation, -1);
  // Set directly, because HoldGesture has already run this frame and would turn the new pose down
  // with the timer at 5 or more.
  g.pTaunt[p] = 30;
  g.pTauntFrame[p] = kPoseAccident;
}

// A positive timer falls by 1 a frame, or by 6 at a toilet, where each such step also adds 10 to
// pMind: an urge of 300 ends there in 50 frames and gives back 500.
void Urine(Game& g, int p) {
  --g.pToiletTim[p];
  HoldGesture(g, p, kPoseUrinating);
  if (ToiletViable(g, p) != 0) {
    if (g.pToiletTim[p] > 0) {
      g.pToiletTim[p] -= 5;
      g.pMind[p] += 10;
    }
    if (g.pToiletTim[p] <= 0) {
      // The extra 5 can overshoot: 2 falls to 1 and then to -4, which the next frame would take
      // for the opposite urge.
      g.pToiletTim[p] = 0;
      ReliefVoice(g, p, 0.5);
    }
    return;
  }
  // Zero is reached once per urge, and BodilyFunctions stops calling here afterwards, so the
  // penalty falls a single time.
  if (g.pToiletTim[p] == 0) Accident(g, p);
  if (g.pToiletTim[p] > 10) return;
  if (Rnd(g, 0, 1) == 0) {
    SpurtFromLimb(g, p, kLimbHips, 1, kStyleWet, 0.5 + RandomDecimal(g, 0, 0.5));
    SpurtFromLimb(g, p, kLimbHips, 1, kStyleDrops, RandomDecimal(g, 0, 0.5));
  }
  if (Rnd(g, 0, 3) == 0) ProduceSound(g, g.sSplash, g.pX[p], g.pGround[p], RandomDecimal(g, 0, 0.5));
}

// Mirrors Urine on a negative timer that climbs to zero at the same pace, 1 a frame or 6 at a
// toilet. Away from one, the mess shows only from -10 onward.
void Faeces(Game& g, int p) {
  ++g.pToiletTim[p];
  HoldGesture(g, p, kPoseSquatting);
  if (ToiletViable(g, p) != 0) {
    if (g.pToiletTim[p] < 0) {
      g.pToiletTim[p] += 5;
      g.pMind[p] += 10;
    }
    if (g.pToiletTim[p] >= 0) {
      g.pToiletTim[p] = 0;
      ReliefVoice(g, p, 0.5);
    }
    return;
  }
  if (g.pToiletTim[p] == 0) Accident(g, p);
  if (g.pToiletTim[p] < -10) return;
  if (Rnd(g, 0, 1) == 0) SpurtFromLimb(g, p, kLimbHips, -1, kStyleMess, 0.5 + RandomDecimal(g, 0, 0.5));
  if (Rnd(g, 0, 2) == 0) ProduceSound(g, g.weapSound[kWeapFood], g.pX[p], g.pGround[p], RandomDecimal(g, 0, 1));
}

void Vomit(Game& g, int p) {
  --g.pPukeTim[p];
  // Overwrites whatever gesture is running, including one an urge set earlier in the same frame,
  // and leaves 30 on the timer after the last frame of vomiting.
  g.pTaunt[p] = 30;
  g.pTauntFrame[p] = kPoseVomiting;
  if (Rnd(g, 0, 1) == 0) {
    SpurtFromLimb(g, p, kLimbHead, 1, kStyleWet, 0.5 + RandomDecimal(g, 0, 0.5));
    SpurtFromLimb(g, p, kLimbHead, 1, kStyleMess, 0.5 + RandomDecimal(g, 0, 0.5));
    SpurtFromLimb(g, p, kLimbHead, 1, kStyleDrops, RandomDecimal(g, 0, 0.5));
  }
  if (Rnd(g, 0, 3) == 0) ProduceSound(g, g.sSplash, g.pX[p], g.pGround[p], RandomDecimal(g, 0, 0.5));
  DropWeapon(g, p, 100);
}

}  // namespace

// Acts only for the user's character on the game screen; calls for others do nothing. The message
// and the flash follow the requested change, not the clamped result, so +1 on a stat already at
// its maximum still shows as a gain.
void ChangeStat(Game& g, int chr, int stat, int changer) {
  if (g.screen != kScreenGame || chr != g.gamChar || chr < 1 || chr > kMaxChars) return;
  if (stat < kStatReputation || stat > kStatAgility || changer == 0) return;
  auto& stats = g.charStat[chr];
  stats[stat] = std::clamp(stats[stat] + changer, kStatMin, kStatMax);
  const std::string& name = g.textStat[stat];
  if (changer > 0) {
    ProduceSound(g, g.sClick, 0, 0, 0.25);
    OverheadMessage(g, 0, "+" + std::to_string(changer) + " " + name, kGreen);
    g.meterStatTim[stat] = kStatFlash;
    // Strength and agility trade against each other as the body builds one way; the cost keeps
    // the other stat inside its range too.
    const int other = stat == kStatStrength ? kStatAgility : stat == kStatAgility ? kStatStrength : 0;
    // Only gains are traded, on a coin flip, and even a gain lost to the clamp can cost: 99 and 99
    // may become 99 and 98. The cost flashes red but raises no message.
    if (other > 0 && Rnd(g, 0, 1) == 0) {
      stats[other] = std::clamp(stats[other] - 1, kStatMin, kStatMax);
      g.meterStatTim[other] = -kStatFlash;
    }
  } else {
    ProduceSound(g, g.sBrowse, 0, 0, 0.25);
    OverheadMessage(g, 0, std::to_string(changer) + " " + name, kRed);
    g.meterStatTim[stat] = -kStatFlash;
  }
}

void EarnMoney(Game& g, int earnings) {
  if (g.screen != kScreenGame) return;
  ProduceSound(g, g.sCash, 0, 0, 0.25);
  // A fortune at the edge of the counter stays there rather than wrapping round.
  g.gamBank = static_cast<int>(std::clamp(static_cast<long long>(g.gamBank) + earnings,
                                          static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
  if (earnings > 0) {
    OverheadMessage(g, 0, "+ $" + DisplayFigure(earnings), kGreen);
    g.meterStatTim[0] = kCashFlash;
  } else if (earnings < 0) {
    // Widened before negating, since the lowest int has no positive counterpart. That one loss is
    // shown as INT_MAX.
    const long long loss = -static_cast<long long>(earnings);
    OverheadMessage(g, 0, "- $" + DisplayFigure(static_cast<int>(std::min<long long>(loss, INT_MAX))), kRed);
    g.meterStatTim[0] = -kCashFlash;
  }
}

// Advances one player's urges by a frame. A fresh urge already runs in the frame it starts, and
// the sign of pToiletTim picks its kind, so the two kinds never run together, while vomiting can
// join either.
void BodilyFunctions(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  if (g.pToiletTim[p] == 0 && g.optFX >= 2) {
    // The match player's range is ten times smaller, so urges come about ten times as often. Of
    // the three winning draws, 0 and 1 start a positive urge and 2 a negative one.
    const int n = p == g.matchPlayer ? 35000 : 350000;
    const int r = Rnd(g, 0, n);
    if (r <= 2) {
      PainSound(g, p, 0.5);
      g.pToiletTim[p] = r <= 1 ? Rnd(g, 250, 500) : -Rnd(g, 250, 500);
    }
  }
  if (g.pToiletTim[p] > 0) Urine(g, p);
  else if (g.pToiletTim[p] < 0) Faeces(g, p);
  if (g.pPukeTim[p] > 0) Vomit(g, p);
}

int ToiletViable(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return 0;
  if (ItemTypeOf(g, g.pSeat[p]) == kItemToilet) return 1;
  return HeldType(g, p) == kWeapToiletPaper && TauntViable(g, p) > 0 ? 1 : 0;
}

// True in the last ten steps of either kind of urge, away from a toilet; zero, where the urge is
// over, does not count.
int PublicUrination(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return 0;
  const int t = g.pToiletTim[p];
  return ((t >= 1 && t <= 10) || (t >= -10 && t <= -1)) && ToiletViable(g, p) == 0 ? 1 : 0;
}
