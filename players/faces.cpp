// The face on every figure's head: blinking eyes, eyebrows that show the player's attitude, a
// mouth that moves while it talks or strains, and the blood of its wounds.
#include <algorithm>
#include <string>

#include "animation/posture.h"
#include "characters/figure_tables.h"
#include "characters/pose_library.h"
#include "players/status.h"
#include "shell/status_draws.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screen_codes.h"

namespace {

constexpr int kBackOfHead = 1;
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kGreeting = 1040, kEyesShutPose = 1069;

const std::string kEyebrows = "Eyebrows", kMouth = "Mouth", kBlood = "Blood";

// Shows frame 5 - value on one face part when the value differs from the one last shown.
void ShowFacePart(Game& g, int head, const std::string& part, int value, int& shown) {
  // The stored value is compared after clamping, so -1 never matches and forces a redraw. Value 0
  // shows frame 5 and value 4 shows frame 1.
  if (value == shown) return;
  SetFrame(g, ChildPart(g, head, part), 5 - value);
  shown = value;
}

void StartBlink(Game& g, int p) { g.pBlinkTim[p] = 2 + RoundedDraw(g, 13); }

// The lying test needs pDT above optLieTim, so a player who has only just gone down keeps its eyes
// open.
bool EyesKeptShut(const Game& g, int p, int pose) {
  const int a = g.pAnim[p];
  return (a >= kAnimLyingBack && a <= kAnimLyingLast && g.pDT[p] > g.optLieTim) || a == kAnimAsleep ||
         (a >= kAnimPrayingFirst && a <= kAnimPrayingLast) || g.pDizzy[p] > 0 || g.pDead[p] != 0 ||
         pose == kEyesShutPose;
}

// The eyebrows from the player's attitude toward whom it attends to.
void Attitude(Game& g, int p) {
  // Later rules win: dislike overrides a shared team, a greeting overrides dislike, and anger or a
  // mental state overrides them all.
  const int v = g.pFoc[p];
  if (v > 0 && v <= kMaxPlayers) {
    const int feeling = g.charRelationship[CharOf(g, p)][CharOf(g, v)];
    if (feeling > 0 || g.pTeam[p] == g.pTeam[v]) g.pEyes[p] = kFriendly;
    if (feeling < 0) g.pEyes[p] = kHostile;
  }
  if (g.pTauntFrame[p] == kGreeting) g.pEyes[p] = kFriendly;
  if (g.pAnger[p] > 0 || g.pMental[p] > 0) g.pEyes[p] = kHostile;
}

}  // namespace

void FacialExpressions(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  // An upper body frame, when one is set, decides where the head points; otherwise the whole body
  // frame does.
  const int pose = g.pOldUpperFrame[p] > 0 ? g.pOldUpperFrame[p] : g.pAnimFrame[p];
  if (g.frameF[PoseFrame(g, pose)][kHead] == kBackOfHead) {
    // Forgets what was last shown, so every part is set again once the face comes back into view.
    g.pOldEyes[p] = g.pOldMouth[p] = g.pOldBlood[p] = -1;
    return;
  }
  const int head = g.pLimb[p][kHead];
  if (g.pBlinkTim[p] > 0) --g.pBlinkTim[p];
  const int r = RoundedDraw(g, 100);
  if (r == 0 || (g.pBlind[p] > 0 && g.pBlinkTim[p] == 0 && r <= 10)) StartBlink(g, p);
  // Holding the timer at 2 or more keeps the blink from running out while the eyes must stay shut.
  if (EyesKeptShut(g, p, pose)) g.pBlinkTim[p] = std::max(g.pBlinkTim[p], 2);
  const bool inConversation = g.matchPromo > 0;
  if (g.screen == kScreenGame && !inConversation) Attitude(g, p);
  if (GrimaceViable(g, p) == 1) {
    if (RoundedDraw(g, 50) == 1) StartBlink(g, p);
    // One step toward hostile: friendly 3 becomes neutral 2, and neutral becomes hostile 1.
    if (g.pEyes[p] > kHostile) --g.pEyes[p];
    g.pSpeaking[p] = 1;
  }
  if ((inConversation && g.promoFoc != p) || g.pDead[p] != 0) g.pSpeaking[p] = 0;
  if (g.pSpeaking[p] > 0) {
    // The mouth changes only on a low draw, so a shape holds for several frames; draws of 0 and 1
    // both close it.
    if (RoundedDraw(g, 10) <= 1) g.pMouth[p] = std::max(0, RoundedDraw(g, 5) - 1);
  } else {
    g.pMouth[p] = 0;
  }
  // Talking must be asked for again each frame, or the mouth closes on the next one.
  g.pSpeaking[p] = 0;
  ShowFacePart(g, head, kMouth, std::clamp(g.pMouth[p], 0, 4), g.pOldMouth[p]);
  ShowFacePart(g, head, kEyebrows, std::clamp(g.pEyes[p], kHostile, kFriendly), g.pOldEyes[p]);
  if (g.optGore <= 0 || g.screen == kScreenEditor) g.pBlood[p] = 0;
  ShowFacePart(g, head, kBlood, std::clamp(g.pBlood[p], 0, 4), g.pOldBlood[p]);
  // Reset after drawing so that Attitude starts from neutral next frame; in a conversation the
  // expression stays until something else changes it.
  if (!inConversation || g.screen == kScreenEditor) g.pEyes[p] = kNeutral;
}
