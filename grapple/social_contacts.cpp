/*
 * Runs one frame of the friendly contacts between two linked players, and of the hold in which one
 * has caught the other's blow. SocialContacts sends the pair through handlers that each check G's
 * animation for themselves, then through a shared step that reads the poses they left to settle
 * moods and parting. Game carries the state between frames: G's timer paces the pair, and zeroing
 * pGrappling[G] with pGrappler[V] unlinks them. ParryCatch stands apart from that chain: it holds
 * until a fixed tick, then either goes into a move with the link kept or unlinks and strikes.
 */
#include "grapple/social_contacts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/facing.h"
#include "characters/character_tables.h"
#include "characters/pose_tables.h"
#include "characters/relationships.h"
#include "animation/conversation_calls.h"
#include "grapple/move_catalogue.h"
#include "grapple/move_execution.h"
#include "grapple/move_steps.h"
#include "animation/facing.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/attack_tables.h"

namespace {

constexpr int kHandshake = 202, kEmbrace = 204;
constexpr int kFriendly = 3, kHostile = 1;
constexpr int kPartners = 2;
constexpr int kPromoThanks = 123, kPromoResents = 124;
constexpr int kCaughtKick = 653;

// Reads one direction only, how a regards b, so swapping the arguments can give a different
// answer.
int Relationship(const Game& g, int a, int b) { return g.charRelationship[CharOf(g, a)][CharOf(g, b)]; }

// Whether V gives back the warmth G shows it.
bool Returns(const Game& g, int G, int V) { return Relationship(g, V, G) > 0 && g.pAnger[V] != G; }

// Each stands its share of the gap from the pair's centre, on the side it faces away from.
void PlaceSocial(Game& g, int G, int V, double f) {
  const double c = (g.pX[G] + g.pX[V]) / 2;
  // At scale 100 each and f 0.8 this gives 40 a side, so the two settle 80 apart.
  const double d = f * (g.pScale[G] + g.pScale[V]) / 2 / 2;
  g.pX[G] = SmoothTransition(g.pX[G], c - g.pDir[G] * d, g.pTransition[G]);
  g.pX[V] = SmoothTransition(g.pX[V], c - g.pDir[V] * d, g.pTransition[V]);
}

void Friendly(Game& g, int G, int V) { g.pEyes[G] = g.pEyes[V] = kFriendly; }

void Handshake(Game& g, int G, int V) {
  if (g.pAnim[G] != kHandshake) return;
  g.pTransition[G] = g.pTransition[V] = 5;
  Friendly(g, G, V);
  // The hand holding something stays free: the other partner offers its hand first.
  const int a = HeldWeapon(g, V) > 0 && HeldWeapon(g, G) == 0 ? 1042 : 1041;
  g.pSell[G] = a;
  g.pSellTim[G] = 0;
  // The walk timer counts the pump: 0 to 5 show the first pose, 6 to 12 the second, then it wraps
  // to 0, a cycle of 13 frames.
  int& w = g.pWalkTim[G];
  g.pAnimFrame[G] = w < 6 ? a : a + 2;
  if (w >= 12) w = -1;
  ++w;
  // V normally takes the pose one below G's, 1043 against 1042. The first handshake pose has no
  // partner below it, so it is paired with the clasped one by name.
  g.pAnimFrame[V] = g.pAnimFrame[G] == kPoseHandshake ? kPoseHandshakeClasped : g.pAnimFrame[G] - 1;
  FaceGrappler(g, G, V);
  PlaceSocial(g, G, V, 0.8);
  if (g.pAnimFrame[G] == kPoseHandshake || g.pAnimFrame[G] == kPoseHandshakePumped) {
    g.pOverrideZ[V] = g.pY[G] - 1;
    LimbDepth(g, V, kRightArmFirst, kRightArmLast, 3000);
  } else {
    g.pOverrideZ[V] = g.pY[G] + 1;
    LimbDepth(g, G, kRightArmFirst, kRightArmLast, 3000);
  }
  if (g.pAnimTim[G] >= 10 && Returns(g, G, V) && Rnd(g, 0, 100) == 0) ChangeAnim(g, G, Rnd(g, kAnimHug, kEmbrace));
}

// The two close contacts differ in their poses, their partner versions and their switches.
struct CloseContact {
  // partnerRejected is read only for the hug; the embrace row just repeats its partnerG there.
  int code, pose, partnerG, partnerV, rejecting, partnerRejected;
  double f;
};
constexpr CloseContact kCloseContacts[] = {
    {kAnimHug, 1045, 1085, 1086, 1048, 1088, 0.45},
    {kEmbrace, 1046, 1087, 1088, 1047, 1087, 0.35},
};

// Poses are laid on in layers, each overriding the last: the plain contact, the partners' version,
// then V's rejection. Changing that order would let a warmer pose hide the refusal.
void Close(Game& g, int G, int V, const CloseContact& c) {
  if (g.pAnim[G] != c.code) return;
  const int tick = g.pAnimTim[G];
  const bool partners = Relationship(g, G, V) == kPartners;
  PosePair(g, G, V, c.pose, c.pose, 4);
  Friendly(g, G, V);
  if (partners) {
    PosePair(g, G, V, c.partnerG, c.partnerV, 5);
    if (c.code == kEmbrace && tick >= 10 && tick <= 19) {
      g.pLimbOffsetA[G][kRightForearm] = g.pLimbOffsetA[V][kRightForearm] = 10;
    }
    if (tick >= 20) g.pLimbOffsetA[G][kLimbHead] = g.pLimbOffsetA[V][kLimbHead] = -30;
    // Partners loop their later ticks by sending the timer back to 9. The local tick stays 30 for
    // the rest of this function, while SharedContact sees 9 and so cannot part them on this frame.
    if (tick == 30) g.pAnimTim[G] = 9;
  }
  if (!Returns(g, G, V)) {
    g.pAnimFrame[V] = c.rejecting;
    g.pEyes[V] = kHostile;
    // The partners' version may just have tilted V's head and raised its forearm, so a refusal has
    // to undo both.
    g.pLimbOffsetA[V][kLimbHead] = 0;
    if (c.code == kEmbrace) g.pLimbOffsetA[V][kRightForearm] = 0;
    if (c.code == kAnimHug && partners) g.pAnimFrame[G] = c.partnerRejected;
  }
  FaceGrappler(g, G, V);
  PlaceSocial(g, G, V, c.f);
  g.pOverrideZ[V] = g.pY[G] - 1;
  LimbDepth(g, G, kLeftArmFirst, kLeftArmLast, -3000);
  LimbDepth(g, V, kRightArmFirst, kRightArmLast, 3000);
  if (c.code == kEmbrace) {
    // Arms reach up or down to the other's height: with G at 110 and V at 90, G's biceps turn by
    // 20 and -20, and V's by the opposite.
    const double diff = g.pScale[G] - g.pScale[V];
    g.pLimbOffsetA[G][kRightBicep] = diff;
    g.pLimbOffsetA[G][kLeftBicep] = -diff;
    g.pLimbOffsetA[V][kRightBicep] = -diff;
    g.pLimbOffsetA[V][kLeftBicep] = diff;
  }
  // A refused contact never switches to another; it can only run until SharedContact parts the
  // pair.
  if (tick < 10 || !Returns(g, G, V)) return;
  if (c.code == kAnimHug) {
    int next = 0;
    if (Rnd(g, 0, 50) == 0 && Relationship(g, G, V) < kPartners) next = kHandshake;
    if (Rnd(g, 0, 50) == 1) next = kEmbrace;
    if (next > 0) ChangeAnim(g, G, next);
  } else if (Rnd(g, 0, 50) == 0) {
    ChangeAnim(g, G, kAnimHug);
  }
}

// Takes the weapon w into p's hands (w 0: empty-handed), with its sound and now and then a show.
void TakeInHand(Game& g, int p, int w) {
  // Only the new object's holder is updated here, so an object being given up keeps its old holder
  // until its receiver's own call.
  g.pHolding[p] = w;
  if (w == 0) return;
  g.weapHolder[w] = p;
  ProduceSound(g, g.weapSound[WeaponTypeOf(g, w)], g.pX[p], g.pY[p], 0.25);
  if (Rnd(g, 0, 1) == 0) ChangeAnim(g, p, kAnimShow);
}

// The receiver may come to thank or resent the user for what it was given.
void JudgeGift(Game& g, int G, int V, int w) {
  if (G != g.matchPlayer || g.matchPromo != 0) return;
  // The mood shifts the odds of thanks against resentment: two in four against one in four by
  // default, four in six against one in six if V returns the warmth, and one in four against two
  // in four if V is hostile.
  int d = Rnd(g, -1, 2);
  if (Returns(g, G, V)) d = Rnd(g, -1, 4);
  if (Relationship(g, V, G) < 0 || g.pAnger[V] == G) d = Rnd(g, -2, 1);
  const int variable = 1000 + g.weapStockID[w];
  if (d > 0) {
    RiskPromo(g, CharOf(g, V), kPromoThanks, variable, 2);
    if (g.pRole[V] != kRoleWarden && Rnd(g, 0, 1) == 0) ChangeRelationship(g, CharOf(g, V), CharOf(g, G), 1);
  }
  if (d < 0) RiskPromo(g, CharOf(g, V), kPromoResents, variable, 2);
}

void Giving(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimGiving) return;
  if (g.pAnimTim[G] < 5) {
    PosePair(g, G, V, 1053, 1053, 3);
    Friendly(g, G, V);
    FaceTarget(g, G, g.pX[V]);
    FaceTarget(g, V, g.pX[G]);
    PlaceSocial(g, G, V, 0.7);
    g.pOverrideZ[V] = g.pY[G] + 1;
    LimbDepth(g, V, kLeftArmFirst, kLeftArmLast, -3000);
    LimbDepth(g, V, kRightArmFirst, kRightArmLast, 3000);
    // Only the shorter one raises its arm, by the difference in scale; at equal scales this is 0
    // and neither arm is adjusted.
    const int smaller = g.pScale[G] < g.pScale[V] ? G : (g.pScale[V] < g.pScale[G] ? V : 0);
    if (smaller > 0) g.pLimbOffsetA[smaller][kRightBicep] = std::abs(g.pScale[G] - g.pScale[V]);
    return;
  }
  for (int p : {G, V}) {
    // Both go idle before the swap, because TakeInHand may start the show animation and a later
    // idle would cancel it.
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -4;
    g.pAgenda[p] = 0;
    g.pPickUp[p] = 0;
  }
  g.pOldAgenda[G] = -1;
  g.pOldAgenda[V] = 0;
  g.pGrappling[G] = g.pGrappler[V] = 0;
  const int given = HeldWeapon(g, G);
  if (given > 0) {
    // Read before the first TakeInHand, which overwrites what V is holding.
    const int returned = HeldWeapon(g, V);
    TakeInHand(g, V, given);
    TakeInHand(g, G, returned);
  }
  const int w = HeldWeapon(g, V);
  if (w == 0) return;
  JudgeGift(g, G, V, w);
  // V now leads with G as its victim, so the old link must already be cleared. The range stops at
  // the embrace, so a gift is never answered with another giving.
  if (Returns(g, G, V) && Rnd(g, 0, 2) == 0) ExecuteMove(g, V, G, Rnd(g, kHandshake, kEmbrace), 0);
}

// What every social contact does to both: they stand level, talk, warm to each other, and part
// after a while.
void SharedContact(Game& g, int G, int V) {
  // Checked again because Giving may have ended the contact earlier in this same frame.
  if (g.pAnim[G] < kHandshake || g.pAnim[G] > kAnimGiving) return;
  for (int p : {G, V}) {
    const int seat = SceneItem(g, g.pSeat[p]);
    if (seat > 0 && g.iRider[seat] == p) g.iRider[seat] = 0;
    g.pSeat[p] = 0;
  }
  const double meanY = (g.pY[G] + g.pY[V]) / 2;
  g.pY[G] = SmoothTransition(g.pY[G], meanY, g.pTransition[G]);
  g.pY[V] = SmoothTransition(g.pY[V], meanY, g.pTransition[V]);
  g.pLimbOffsetA[G][kLimbBody] = g.pScale[G] - g.pScale[V];
  g.pLimbOffsetA[V][kLimbBody] = g.pScale[V] - g.pScale[G];
  g.pSpeaking[G] = g.pSpeaking[V] = 1;
  const bool partners = Relationship(g, G, V) == kPartners;
  g.pMind[G] += partners ? 10 : 5;
  // Relies on the pose Close chose this frame, so V loses 5 for every frame it refuses.
  if (g.pAnimFrame[V] == kPoseFendOff || g.pAnimFrame[V] == kPoseTurnDownHug) {
    g.pMind[V] -= 5;
  } else {
    g.pMind[V] += Relationship(g, V, G) == kPartners ? 10 : 5;
  }
  g.pAcknowledge[G][V] = g.pAcknowledge[V][G] = 2;
  // Giving ends by its own tick, and the others last at least ten before the parting draw, which
  // is half as likely per frame for partners.
  if (g.pAnim[G] == kAnimGiving || g.pAnimTim[G] < 10) return;
  if (Rnd(g, 0, partners ? 60 : 30) != 0) return;
  for (int p : {G, V}) {
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -5;
    g.pSatisfied[p] = 10;
    g.pAgenda[p] = 0;
    g.pOldAgenda[p] = -1;
  }
  g.pGrappling[G] = g.pGrappler[V] = 0;
}

// The catcher's answer when it strikes back: its own upper or lower strike, or a shove.
int StrikeBack(Game& g, int G) {
  const int chr = CharOf(g, G);
  const int r = Rnd(g, 0, 5);
  int strike = kAnimShove;
  // Of six equal draws three pick an upper strike, two the lower and one the shove, which also
  // stands in for a strike the character lacks.
  if (r <= 2) strike = AttackCodeOf(g, chr, Rnd(g, 0, 1));
  else if (r <= 4) strike = AttackCodeOf(g, chr, 2);
  return strike > 0 ? strike : kAnimShove;
}

// The move a catch goes into: the catcher's own, or one that suits what it caught.
int CatchMove(Game& g, int G) {
  int move = SlotMove(g, CharOf(g, G), Rnd(g, 1, 12));
  if (Rnd(g, 0, 1) != 0) return move;
  if (g.pAnimFrame[G] == kCaughtKick) {
    move = Rnd(g, 338, 340);
    if (Rnd(g, 0, 3) == 0) move = Rnd(g, 359, 360);
  } else {
    move = Rnd(g, 317, 318);
    if (Rnd(g, 0, 2) == 0) move = 377;
    if (Rnd(g, 0, 4) == 0) move = 367;
  }
  // Each later draw replaces the earlier result, so the last is the likeliest: 210 comes out 9
  // times in 27, 380 six, 381 four, and the choice made by what was caught survives in eight.
  if (Rnd(g, 0, 2) == 0) move = 381;
  if (Rnd(g, 0, 2) == 0) move = 380;
  if (Rnd(g, 0, 2) == 0) move = 210;
  return move;
}

}  // namespace

// A handshake that turns into a hug is handled as a hug in the same frame, since the handlers run
// in code order; an embrace falling back to a hug waits for the next frame.
void SocialContacts(Game& g, int G, int V) {
  if (g.pAnim[G] < kHandshake || g.pAnim[G] > kAnimGiving) return;
  if (V == 0) {
    ChangeAnim(g, G, kAnimIdle);
    return;
  }
  Handshake(g, G, V);
  for (const CloseContact& c : kCloseContacts) Close(g, G, V, c);
  Giving(g, G, V);
  SharedContact(g, G, V);
}

void ParryCatch(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimParryCatch) return;
  if (V == 0) {
    ChangeAnim(g, G, kAnimIdle);
    return;
  }
  g.pTransition[G] = g.pTransition[V] = 3;
  FaceGrappler(g, G, V);
  PlaceVictim(g, G, V, 50);
  VictimDepth(g, G, V, 1);
  LimbDepth(g, G, kRightArmFirst, kRightArmLast, 2000);
  LimbDepth(g, G, kLeftBicep, kLeftBicep, -2000);
  LimbDepth(g, V, kLeftForearm, kLeftArmLast, -2000);
  const int tick = g.pAnimTim[G];
  // A caught kick is held two ticks longer. The pose is not set here, so whatever starts the catch
  // must leave the right one on G.
  if (tick != (g.pAnimFrame[G] == kCaughtKick ? 6 : 4)) return;
  StepSound(g, G, RandomDecimal(g, 0, 1) / 2);
  // A catch whose drawn move slot holds nothing is answered with a blow instead.
  const int move = Rnd(g, 0, 1) == 1 ? CatchMove(g, G) : 0;
  if (move > 0) {
    ChangeAnim(g, G, move);
  } else {
    // The link is cut before the blow so that V can stagger on its own and G strikes as a free
    // player, focused on V.
    g.pGrappling[G] = g.pGrappler[V] = 0;
    ChangeAnim(g, V, kAnimHurt);
    g.pHurtTim[V] = 3;
    g.pSell[V] = 235;
    g.pSellTim[V] = 0;
    g.pStagger[V] = g.pX[V];
    ChangeAnim(g, G, StrikeBack(g, G));
    g.pOldAnim[G] = -1;
    g.pFoc[G] = V;
    g.pSting[G] = 1;
    g.pStagger[G] = g.pX[G];
  }
  if (g.pHP[G] < 100) g.pHP[G] = 100;
}
