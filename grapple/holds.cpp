/*
 * Runs a hold frame by frame and ends it. HoldEffects moves the pair, swings the hold between its
 * two halves, takes health and mind, rolls for a submission and, once the stretch timer passes 20,
 * asks ReleaseHold whether the grip breaks. They share V's pStretched, whose sign is the half and
 * whose size becomes 2 on submission, and G's timer, which cycles above 100. ReleaseHold plays the
 * release animations stored for both partners, so a move must set them before it can be called.
 * SeamlessHold turns a running move into a hold, asking MoveInArsenal whether G knows it.
 */
#include "grapple/holds.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/input_calls.h"
#include "animation/player_calls.h"
#include "characters/figure_tables.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "animation/conversation_calls.h"
#include "grapple/move_catalogue.h"
#include "animation/input_calls.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "strikes/impacts.h"

namespace {

constexpr int kButtons = 1, kTouch = 2;
constexpr int kLyingSellFaceUp = 864;
constexpr int kPromoArrestBribe = 331, kPromoLetOff = 332;
constexpr int kHoldCap = 10000;

bool Computer(const Game& g, int p) { return g.pControl[p] == 0; }

// V crawls toward its own walk target; G, pulling the other way, halves the crawl.
void Crawl(Game& g, int G, int V, double travel) {
  // Friction on G stops the crawl along that axis. A travel of 0.25 moves V 0.25 sideways, or
  // 0.125 if G pulls the other way by more than 20; up and down it is half of that. The margin of
  // 1 keeps V from trembling around its target.
  if (g.pFrictionX[G] <= 0) {
    if (g.pTX[V] > g.pX[V] + 1) g.pX[V] += g.pTX[G] < g.pX[G] - 20 ? travel / 2 : travel;
    else if (g.pTX[V] < g.pX[V] - 1) g.pX[V] -= g.pTX[G] > g.pX[G] + 20 ? travel / 2 : travel;
  }
  if (g.pFrictionY[G] <= 0) {
    // pY includes the screen offset and the walk target does not, so the offset is taken off
    // before comparing.
    const double vRef = g.pY[V] - g.optOffsetY, gRef = g.pY[G] - g.optOffsetY;
    if (g.pTY[V] > vRef + 1) g.pY[V] += g.pTY[G] < gRef - 10 ? travel / 4 : travel / 2;
    else if (g.pTY[V] < vRef - 1) g.pY[V] -= g.pTY[G] > gRef + 10 ? travel / 4 : travel / 2;
  }
}

// A human grappler holds the hold's tighter half by pulling back, its looser half by pushing on.
void SteerRocking(Game& g, int G, int T) {
  // The sign is relative to G's facing. With T = 5, pulling back sets the timer to 109 and pushing
  // on to 119; both lie inside one half of Rock's cycle, and repeating it each frame keeps the
  // hold there.
  const double ahead = (g.pTX[G] - g.pX[G]) * g.pDir[G];
  if (ahead < -1) g.pAnimTim[G] = 99 + 2 * T;
  if (ahead > 1) g.pAnimTim[G] = 99 + 4 * T;
}

// With T = 5, ticks 101 to 110 make the stretch negative, 111 to 120 positive, and anything later
// starts over from 100. Only the sign changes, so a submitted 2 stays a 2.
void Rock(Game& g, int G, int V, int T) {
  int& t = g.pAnimTim[G];
  int& s = g.pStretched[V];
  if (t >= 101 && t <= 100 + 2 * T && s > 0) s = -s;
  if (t >= 101 + 2 * T && t <= 100 + 4 * T && s < 0) s = -s;
  if (t > 100 + 4 * T) t = 100;
}

void HoldSounds(Game& g, int G, int V, int power, int weapon) {
  // One draw serves all the sounds, so the choke, the bend and the weapon never sound in the same
  // frame.
  const int r = DrawBelow(g, 100);
  const double vol = RandomDecimal(g, 0, 1) / 2;
  if (r <= power) PainSound(g, V, vol);
  if (r == 20) ChokeVoice(g, V, vol);
  if (r == 21) ProduceSound(g, g.sBend, g.pX[V], g.pY[V], vol);
  const int w = HeldWeapon(g, G);
  if (weapon == 0 || w == 0) return;
  if (r == 22 || r == 23) ProduceSound(g, g.weapSound[WeaponTypeOf(g, w)], g.pX[G], g.pY[G], vol);
  if ((r == 24 || r == 25) && g.weapFire[w] > 0) ProduceSound(g, g.sIgnite, g.pX[G], g.pY[G], vol);
}

// The victim gives in: it goes on being hurt and taps out until the hold is let go.
void RiskSubmission(Game& g, int G, int V, int power) {
  // The smaller c is, the likelier V gives in. Health 5000 and reputation 50 give 125 * 50 = 6250,
  // and an injury halves that to 3125.
  int c = TruncInt((25 + g.pHealth[V] / 50.0) * (25 + g.pStat[V][kStatReputation] / 2.0));
  if (g.pInjured[V] > 0) c /= 2;
  // A victim beaten past its health still has a roll to lose.
  if (c < 1) c = 1;
  const int r = DrawBelow(g, c);
  const int s = g.pStretched[V];
  // A size of 1 means still resisting. This keeps a victim that has already submitted from paying
  // the price twice.
  if (r > power || (s != -1 && s != 1) || g.pDead[V] != 0) return;
  ProduceSound(g, g.sBend, g.pX[V], g.pY[V], 1);
  AgonyVoice(g, V, Rnd(g, 2, 3), 1);
  g.pStretched[V] = 2 * s;
  g.pHealth[V] /= 2;
  g.pMind[V] /= 2;
  g.pDT[V] = GetDT(g, V, 500);
  RiskInjury(g, V, 0, 10);
  ChangeStat(g, CharOf(g, G), kStatReputation, 1);
  ChangeStat(g, CharOf(g, V), kStatReputation, -1);
  if (G == g.matchPlayer && (g.pRole[V] != kRoleWarden || g.gamWarrant == 0)) {
    RiskPromo(g, CharOf(g, V), kPromoConcede, 0, 1);
  }
}

// A submitted victim slaps its hand (or, in the head holds, nods its head) every six frames.
void TapOut(Game& g, int G, int V, int tapper) {
  if (g.pStretched[V] != 2 && g.pStretched[V] != -2) return;
  const bool head = g.pAnim[G] == 318 || g.pAnim[G] == kAnimTestOfStrength;
  const int limb = head ? kLimbHead : kRightHand;
  const double up = head ? 10 : 60, down = head ? 10 : 15;
  // The angle is built from the pose each time, not from the last frame, so the slaps don't add
  // up. With a rest of 30 and tapper 1, the hand goes to 90 for three ticks, then to 15 for two.
  const double rest = g.frameA[PoseFrame(g, g.pAnimFrame[V])][limb];
  int& t = g.pAnimTim[V];
  if (t >= 1 && t <= 3) g.pLimbA[V][limb] = rest + up * tapper;
  if (t >= 4 && t <= 5) g.pLimbA[V][limb] = rest - down * tapper;
  if (t == 3) ProduceSound(g, g.sLowImpact[Rnd(g, 1, 2)], g.pX[V], g.pY[V], RandomDecimal(g, 0, 1) / 4);
  if (t > 5) t = 0;
}

}  // namespace

void HoldEffects(Game& g, int G, int V, double travel, int T, int power, int tapper, int weapon) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0) return;
  const bool editor = g.screen == kScreenEditor;
  // In the editor nobody crawls or steers, but the hold still rocks.
  if (!editor) Crawl(g, G, V, travel);
  g.pTransition[G] = g.pTransition[V] = T;
  if (!editor && g.pControl[G] > 0) SteerRocking(g, G, T);
  Rock(g, G, V, T);

  // The choke is tighter in its positive half, every other hold in its negative one.
  const bool tighter = g.pAnim[G] == kAnimChokeHold ? g.pStretched[V] > 0 : g.pStretched[V] < 0;
  if (tighter) ++power;
  const int w = HeldWeapon(g, G);
  if (weapon != 0 && w > 0) {
    power += Rnd(g, 0, 1);
    if (g.weapFire[w] > 0) power += Rnd(g, 0, 1);
  }
  // Power 2 costs V between 2 and 4 health a frame.
  g.pHealth[V] -= power + Round(RandomDecimal(g, 0, 1) * power);
  HoldSounds(g, G, V, power, weapon);
  g.pMind[G] += 1;
  g.pMind[V] -= 2 * power;
  g.pAttacker[V] = G;
  g.pAnger[V] = G;
  RiskSubmission(g, G, V, power);
  TapOut(g, G, V, tapper);
  if (++g.pStretchTim[V] > 20) ReleaseHold(g, G, V, power);
}

void ReleaseHold(Game& g, int G, int V, int risk) {
  G = ScenePlayer(g, G);
  V = ScenePlayer(g, V);
  if (G == 0 || V == 0) return;
  // 0 keeps the hold, 1 means G lets go by choice, and -1 means V breaks free, which costs G mind
  // and its pHP.
  int abort = 0;
  if (g.pControl[G] == kButtons && g.pGrapple[G] > 0) abort = 1;
  if (g.pControl[G] == kTouch && g.cPinch < 0) {
    abort = 1;
    g.cPinch = 0;
  }
  if (g.pStretchTim[V] > kHoldCap) abort = 1;
  // Intelligence widens the draw: 80 makes it 500 instead of 100, so the grip slips less often.
  // The slip is tested after the player's own wish and overrides it.
  const int r = DrawBelow(g, 100 + 5 * g.pStat[G][kStatIntelligence]);
  if (r <= risk) abort = -1;
  // The punches have a second window of the same size, in which G climbs off unhurt: with risk 2,
  // draws of 3 and 4.
  if (abort == 0 && g.pAnim[G] == kAnimMountedPunches && r > risk && r <= 2 * risk) abort = 1;
  if (g.pRole[G] == kRoleWarden && V == g.matchPlayer) {
    // The arrest is talked through before the warden lets go.
    if (g.gamWarrant > 0 && g.matchPromo > 0) abort = 0;
    if (g.matchPromo == kPromoArrestBribe && g.negStage == 2 && g.negVerdict > 0) abort = 1;
    if (g.matchPromo == kPromoLetOff && g.promoPage >= 2) abort = 1;
  }
  if (abort == 0) return;
  ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.2);
  ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.35);
  const int grappler = g.pAnim[G];
  ChangeAnim(g, V, g.pReleaseAnim[V]);
  g.pHurtTim[V] = 3;
  g.pStagger[V] = g.pX[V];
  // Replaces the release animation just given to V, so that it stays down after a stomp.
  if (grappler == kAnimGroinStomp) {
    ChangeAnim(g, V, kAnimLyingBack);
    g.pAnimTim[V] = 2;
    g.pSell[V] = kLyingSellFaceUp;
  }
  ChangeAnim(g, G, g.pReleaseAnim[G]);
  g.pHurtTim[G] = 3;
  g.pStagger[G] = g.pX[G];
  if (g.pAnim[G] == kAnimIdle || g.pAnim[G] == kAnimGroggy) g.pAnimTim[G] = -5;
  g.pGrappling[G] = 0;
  g.pGrappler[V] = 0;
  if (abort < 0) {
    PainSound(g, G, 0.5);
    g.pHP[G] = 0;
    g.pMind[V] += 10;
    g.pMind[G] -= 25;
  }
  g.pHP[V] = 0;
}

void SeamlessHold(Game& g, int G, int, int newAnim, int newTim, int chance) {
  G = ScenePlayer(g, G);
  const int V = ScenePlayer(g, g.pGrappling[G]);
  if (g.screen != kScreenGame || G == 0 || V == 0) return;
  if (g.pGrappleAssist[G] != 0 || g.pGrappleAssist[V] != 0) return;
  bool apply = false;
  if (Computer(g, G)) apply = Rnd(g, 0, 2) == 0;
  else apply = Rnd(g, 0, 1) == 0 && ActionPressed(g, G) != 0;
  if (!apply) return;
  // Knowing the move is enough; otherwise luck decides, one in chance + 1, so a chance of 0 lets
  // any move through.
  if (!(Rnd(g, 0, chance) == 0 || MoveInArsenal(g, CharOf(g, G), newAnim))) return;
  g.pGrappling[G] = V;
  g.pGrappler[V] = G;
  ChangeAnim(g, G, newAnim);
  g.pAnimTim[G] = newTim;
  ChangeAnim(g, V, kAnimHeld);
}

bool MoveInArsenal(const Game& g, int c, int code) {
  // These codes count as known to everyone. 428 has to be named here because neither ground list
  // holds it.
  if (code <= 210 || (code >= 401 && code <= 409) || code == 428) return true;
  if (c < 0 || c >= kCharRows) return false;
  if (code >= 411 && code <= 499) {
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 2; slot <= 4; ++slot) {
        // The character stores a place in the side's list, not a code: 5 on side 1 stands for 424.
        const int index = g.charGroundMove[c][side][slot];
        if (index >= 0 && index < kGroundSideLength && g.libGroundMove[side][index] == code) return true;
      }
    }
    return false;
  }
  for (int slot = 1; slot <= 16; ++slot) {
    if (SlotMove(g, c, slot) == code) return true;
  }
  return false;
}

void ApplyMovePin(Game&, int, int, int) {}

int ReleasePin(Game&, int, int) { return 1; }
