#include "players/player_cycle.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "characters/figure_renderer.h"
#include "animation/conversation_calls.h"
#include "objects/scene_objects.h"
#include "players/collision.h"
#include "players/input/commands.h"
#include "players/input/input_state.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/cells.h"
#include "world/world_tests.h"

namespace {

constexpr int kOuterFaceWest = 21, kOuterFaceEast = 22;
constexpr int kInsubordination = 1;
constexpr int kPromoWarning = 332, kPromoBribe = 331, kPromoArrest = 310;
constexpr double kEndBounce = 0.25;
constexpr double kSinkBounce = 10;
constexpr double kMinSinkDrop = 8;
constexpr int kLabelHeldOff = 25;
constexpr double kLabelAlpha = 0.9;
constexpr double kLabelMargin = 25;

// The slots one pass runs over, never past the tables.
int LastSlot(const Game& g) { return std::clamp(g.no_plays, 0, kMaxPlayers); }

// A roster index safe to look up, 0 for anything out of the roster.
int RosterIndex(int chr) { return (chr >= 0 && chr < kCharRows) ? chr : 0; }

}  // namespace

// The landing bounce: the hips rise and fall back by halves, each bounce half the last.
void LandingBounce(Game& g, int s) {
  if (s < 1 || s > kMaxPlayers) return;
  double& target = g.pBounceTarget[s];
  if (target <= 0) return;
  double& bounce = g.pBounce[s];
  if (g.pBounceState[s] > 0) {
    bounce += target / 2;
    if (bounce >= target) g.pBounceState[s] = -1;
  } else {
    bounce -= target / 2;
    if (bounce <= 0) {
      g.pBounceState[s] = 1;
      target /= 2;
      if (target < kEndBounce) {
        target = 0;
        bounce = 0;
      }
    }
  }
}

// Keeps the ground line under the feet, and drops a player whose item broke beneath it.
void FollowGround(Game& g, int s) {
  if (s < 1 || s > kMaxPlayers) return;
  if (g.pPlatform[s] > 0 || OffGround(g, s)) {
    g.pSink[s] = 0;
    return;
  }
  if (g.pSink[s] == 0) {
    g.pGround[s] = g.pY[s];
    return;
  }
  const double drop = std::max(kMinSinkDrop, static_cast<double>(TruncInt((g.pGround[s] - g.pY[s]) / 6)));
  g.pY[s] += drop;
  if (g.pY[s] >= g.pGround[s]) {
    g.pY[s] = TruncInt(g.pGround[s]);
    ProduceSound(g, g.sHardFall, g.pX[s], g.pY[s], 1);
    g.pSink[s] = 0;
    g.pBounceTarget[s] = kSinkBounce;
    g.pBounceState[s] = 1;
  }
}

// The drawing depth: the ground line, or behind the yard's walls for whoever is beyond them.
void SortingDepth(Game& g, int s) {
  if (s < 1 || s > kMaxPlayers) return;
  g.pZ[s] = g.pGround[s];
  if (g.pOverrideZ[s] > 0) {
    g.pZ[s] = g.pOverrideZ[s];
    g.pOverrideZ[s] = 0;
  }
  g.pFilterZ[s] = g.pZ[s];
  if (g.pAnim[s] == kAnimPerched) return;
  const double behindWalls = 100 + g.pZ[s] / 10;
  const int platform = g.pPlatform[s];
  if (CageFace(platform)) {
    const bool outerFace = platform == kOuterFaceWest || platform == kOuterFaceEast;
    const int anim = g.pAnim[s];
    const bool outside = anim == kAnimCageHang || (anim == kAnimCageOver && g.pAnimTim[s] < 100) ||
                         anim == kAnimCageDown;
    if (outerFace && outside) g.pFilterZ[s] = behindWalls;
  } else if (BeyondWalls(g, g.pX[s], g.pGround[s]) != 0) {
    g.pFilterZ[s] = behindWalls;
  }
}

// A warden holding the wanted user stretched out starts the arrest, a bribe or a warning.
int WardenArrest(Game& g, int s) {
  if (s < 1 || s > kMaxPlayers) return 0;
  const int v = g.pGrappling[s];
  if (v < 1 || v > kMaxPlayers || v != g.matchPlayer) return 0;
  if (g.pRole[s] != kRoleWarden || g.gamWarrant <= 0 || g.matchPromo != 0 || g.go != kGoNone) return 0;
  if (g.pStretched[v] == 0) return 0;
  const int feeling = g.charRelationship[RosterIndex(g.pChar[s])][RosterIndex(g.pChar[v])];
  // The bribe's draw comes before the warning's, each only when its conditions allow it.
  bool bribe = false, warning = false;
  if (g.gamBank > 0 && feeling >= 0) bribe = Rnd(g, 0, 2) == 0;
  if (feeling > 0) warning = Rnd(g, 0, 1) == 0 || g.gamWarrant == kInsubordination;
  int promo = kPromoArrest;
  if (warning) {
    promo = kPromoWarning;
  } else if (bribe) {
    promo = kPromoBribe;
  }
  TriggerPromo(g, s, v, promo);
  return promo;
}

namespace {

// Everything a player does in a frame before anyone is drawn.
void ActStep(Game& g, int s) {
  if (g.pActive[s] > 0) {
    GetInput(g, s);
    TranslateInput(g, s);
  }
  ManageAnimations(g, s);
  EnforceBlocks(g, s);
  LandingBounce(g, s);
  FollowGround(g, s);
  SortingDepth(g, s);
  MonitorStatus(g, s);
  WardenArrest(g, s);
}

// The shadow lies on the floor line, above the walls' depth when the player is behind them.
void PlaceShadow(Game& g, int s) {
  const int h = g.pShadow[s];
  if (!ValidHandle(g.display, h)) return;
  SetPosition(g, h, g.camX + g.pX[s], g.camY + g.pGround[s] - 0.14 * g.pScale[s]);
  const int id = g.pShadowID[s];
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) {
    g.unsortedEntities[id].displayZ = g.pFilterZ[s] < 190 ? 100 + s : 190000 + s;
  }
}

// Draws one player: figure, face, shadow, label and the seat it rides.
void DrawStep(Game& g, int s, int initiate) {
  if (initiate != 0) g.pTransition[s] = 1;
  RenderFrame(g, s);
  FacialExpressions(g, s);
  if (g.optShadows > 0) PlaceShadow(g, s);
  if (g.pLabelSprite[s] > 0) DisplayLabels(g, s);
  if ((g.pAnim[s] == kAnimRiding || g.pOldAnim[s] == kAnimRiding) && g.pSeat[s] > 0) BindSeat(g, s, g.pSeat[s]);
}

}  // namespace

// One frame of every player: all of them act first, then all of them are drawn.
void PlayerCycle(Game& g, int initiate) {
  const int last = LastSlot(g);
  for (int s = 1; s <= last; ++s) {
    if (g.pActive[s] > 0 || initiate != 0) ActStep(g, s);
  }
  for (int s = 1; s <= last; ++s) {
    if (g.pActive[s] > 0 || initiate != 0) DrawStep(g, s, initiate);
  }
}

// The label over a second human player: shown for a while after control is handed out and
// for as long as the player is out of view, pinned to the screen's edge.
void DisplayLabels(Game& g, int slot) {
  if (slot < 1 || slot > kMaxPlayers) return;
  const int s = slot;
  g.pLabel[s] = 0;
  if (g.pControl[s] > 0 && g.optMultiplayer > 0 && s != g.matchPlayer) {
    g.pLabel[s] = (g.optDevice <= 1 && g.pGamepad[s] == 0) ? 1 : 2;
    if (OnScreen(g, g.pX[s], g.pY[s] - 0.75 * g.pScale[s], 0) == 0) g.pLabelTim[s] = kLabelHeldOff;
  }
  if (g.pLabelTim[s] > 0) --g.pLabelTim[s];
  if (g.pLabelTim[s] <= 0) g.pLabel[s] = 0;

  const int h = g.pLabelSprite[s];
  if (g.pLabel[s] != g.pOldLabel[s]) {
    if (g.pLabel[s] > 0) {
      SetVisible(g, h, true);
      SetAlpha(g, h, kLabelAlpha);
      SetFrame(g, h, g.pLabel[s]);
    } else {
      SetVisible(g, h, false);
    }
    g.pOldLabel[s] = g.pLabel[s];
  }
  if (g.pLabel[s] <= 0) return;

  const int head = g.pLimb[s][kHead];
  double y = g.pY[s] - g.pScale[s];
  if (ValidHandle(g.display, head)) {
    y = std::min(DisplayWorldTransform(g.display, head).ty - g.camY - 0.4 * g.pScale[s], y);
  }
  const double right = std::max(kLabelMargin, g.screenWidth - kLabelMargin);
  const double bottom = std::max(kLabelMargin, g.screenHeight - kLabelMargin);
  SetPosition(g, h, std::clamp(g.camX + g.pX[s], kLabelMargin, right),
              std::clamp(g.camY + y, kLabelMargin, bottom));
  const int id = g.pLabelID[s];
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) {
    g.unsortedEntities[id].displayZ = std::trunc((g.pZ[s] - 1) * 1000);
  }
}

