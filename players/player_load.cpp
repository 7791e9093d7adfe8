/*
 * Carries a character between its lasting roster row and its slot in the current scene, all within
 * the shared Game tables. Loading repairs the roster row first, since later steps index with it,
 * then settles role and place, clears the slot's working state, copies status over it and builds
 * the limbs near the end, because their depth keys need the final position. Preserving goes the
 * other way, dropping passing states and turning scene slots into stock numbers. Loading leaves
 * hands and seat empty, so these must be restored before a player is preserved, or the roster
 * loses them.
 */
#include "players/player_load.h"

#include <algorithm>
#include <string>

#include "animation/stance_tables.h"
#include "characters/cast_file.h"
#include "characters/depth_sort.h"
#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "grapple/move_catalogue.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/trace.h"
#include "strikes/attack_tables.h"

namespace {

constexpr int kRestOffsetY = -85;
// Above the highest slot, 40, so a warden or gang team can't equal a lone player's team, which is
// its slot number.
constexpr int kWardenTeam = 100;
constexpr int kMaxBlood = 4, kMaxInjury = 4;
constexpr int kCellsPerBlock = 12;
constexpr int kLastGeneralState = 142;
constexpr double kShadowAlpha = 0.2, kLabelScale = 0.5;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
// `v` when it lies in lo..hi, else `safe`.
int Checked(int v, int lo, int hi, int safe) { return Within(v, lo, hi) ? v : safe; }

// The indexes a character record hands to other tables, checked as the character enters a
// scene, so that everything that reads them afterwards may trust them.
void CheckRosterIndexes(Game& g, int c) {
  g.charStance[c] = Checked(g.charStance[c], 1, kNoStances, 1);
  g.charWalk[c] = Checked(g.charWalk[c], 1, kNoWalks, 1);
  for (int n = 0; n < kAttackSlots; ++n) g.charAttack[c][n] = Checked(g.charAttack[c][n], 1, kAttackCount[n] - 1, 1);
  for (int n = 1; n < kCrushSlots; ++n) g.charCrush[c][n] = Checked(g.charCrush[c][n], 1, kCrushCount[n] - 1, 1);
  // Move 0 is within range, so a bad entry becomes kNoMoveSlot rather than 0 or 1, which would
  // hand the character a move.
  for (int n = 1; n < kMoveSlots; ++n) g.charMove[c][n] = Checked(g.charMove[c][n], 0, kNoMoves - 1, kNoMoveSlot);
  for (int side = 1; side < kGroundSides; ++side) {
    for (int n = 1; n < kGroundSlots; ++n) {
      g.charGroundMove[c][side][n] = Checked(g.charGroundMove[c][side][n], 0, kGroundMoveCount[side] - 1, 0);
    }
  }
  g.charCell[c] = Checked(g.charCell[c], 1, kCellsPerBlock, 1);
  g.charLocation[c] = Checked(g.charLocation[c], 0, kLastPlace, 0);
  // Blood is an amount, so 9 is cut to 4; an injury number names a body part, so 7 becomes 0,
  // none, instead of the nearest part.
  g.charBlood[c] = std::clamp(g.charBlood[c], 0, kMaxBlood);
  g.charInjured[c] = Checked(g.charInjured[c], 0, kMaxInjury, 0);
  // Held and carried objects, seats and item platforms name stock entries; one that names none
  // is dropped, and a weapon's holder is told.
  if (!Within(g.charHolding[c], 0, std::min(g.weapStock, kMaxStockWeapons))) g.charHolding[c] = 0;
  const int items = std::min(g.iStock, kMaxStockItems);
  if (!Within(g.charCarrying[c], 0, items)) g.charCarrying[c] = 0;
  if (!Within(g.charSeat[c], 0, items)) g.charSeat[c] = 0;
  // One number holds three kinds of platform: 0, a cage face, or kItemPlatform plus a stock item.
  // With 50 items in stock, 22 and 150 stay, while 151 becomes 0.
  const int platform = g.charPlatform[c];
  const bool cageFace = Within(platform, 11, 13) || Within(platform, 21, 23);
  const bool item = Within(platform - kItemPlatform, 1, items);
  if (platform != 0 && !cageFace && !item) g.charPlatform[c] = 0;
}

// The team a character plays for: its own, its gang's, or the wardens'.
int TeamOf(const Game& g, int slot, int c, int role) {
  if (role == kRoleWarden) return kWardenTeam;
  if (g.charGang[c] > 0) return kWardenTeam + g.charGang[c];
  return slot;
}

// The role the slot plays on this screen.
int RoleOf(const Game& g, int slot, int c) {
  if (g.screen == kScreenEditor && slot > 1) return kRoleCivilian;
  if (g.screen == kScreenCourt && c == g.gamChar && g.negTopic < 0) return kRoleCivilian;
  return g.charRole[c];
}

// Every field of the record that starts the same way whoever the player is.
void ResetRecord(Game& g, int v) {
  g.pOverrideZ[v] = 0;
  g.pA[v] = 0;
  g.pLandX[v] = g.arenaWidth / 2.0;
  g.pLandY[v] = g.arenaHorizon;
  g.pPlatformX[v] = g.pPlatformY[v] = g.pPlatformZ[v] = 0;
  g.pSeat[v] = 0;
  g.pExcusedWorld[v] = g.pExcusedItems[v] = 0;
  g.pSink[v] = 0;
  g.pFrictionX[v] = g.pFrictionY[v] = 0;
  g.pNowhere[v] = 0;

  g.pRunUp[v] = 0;
  g.pGravity[v] = g.pFlight[v] = 0;
  g.pBounce[v] = g.pBounceTarget[v] = 0;
  g.pBounceState[v] = 0;

  g.pOldAnim[v] = 0;
  g.pAnimTim[v] = 0;
  g.pReleaseAnim[v] = 0;
  g.pTransition[v] = 1;
  g.pWalkTim[v] = 0;
  g.pHurtTim[v] = 2;
  g.pSell[v] = 0;
  g.pSellTim[v] = 0;
  g.pLeftSell[v] = g.pRightSell[v] = 0;
  g.pSellA[v] = 0;
  g.pTauntFrame[v] = g.pTauntTim[v] = g.pTauntCycle[v] = 0;
  g.pReaction[v] = 0;
  g.pBreathe[v] = 0;
  g.pBreatheTim[v] = 0;
  g.pBreatheSpeed[v] = 20;

  g.pUpperFrame[v] = g.pLowerFrame[v] = g.pOldUpperFrame[v] = 0;
  g.pImitateZ[v] = 0;
  g.pOffsetY[v] = kRestOffsetY;

  g.pEyes[v] = 2;
  g.pBlinkTim[v] = 0;
  g.pMouth[v] = 0;
  g.pSpeaking[v] = 0;
  g.pOldEyes[v] = g.pOldMouth[v] = g.pOldBlood[v] = -1;

  g.pAttack[v] = g.pGrapple[v] = g.pRun[v] = g.pPickUp[v] = 0;
  g.pTaunt[v] = g.pSetFire[v] = g.pCharge[v] = 0;
  g.pFoc[v] = 0;
  g.pAgenda[v] = 0;
  g.pOldAgenda[v] = -1;
  g.pRunX[v] = g.pRunY[v] = 0;
  g.pFollowX[v] = 20;
  g.pFollowY[v] = 10;
  g.pSatisfied[v] = 0;
  g.pAnger[v] = 0;
  g.pAcknowledge[v].fill(0);

  g.pGrappling[v] = g.pGrappler[v] = g.pGrappleAssist[v] = 0;
  g.pReverse[v] = 0;
  g.pStretched[v] = g.pStretchTim[v] = 0;
  g.pAttacker[v] = 0;
  g.pSting[v] = 0;
  g.pMultiSting[v].fill(0);
  g.pItemSting[v].fill(0);
  g.pWeapSting[v].fill(0);

  g.pCarrying[v] = g.pHolding[v] = 0;
  g.pPukeTim[v] = 0;

  g.pLimbAlpha[v].fill(1);
  // Only the handles are cleared. Sprites from an earlier load of this slot stay on the display
  // until the caller removes them.
  g.pShadow[v] = g.pShadowID[v] = 0;
  g.pLabelSprite[v] = g.pLabelID[v] = 0;
  g.pLabel[v] = g.pOldLabel[v] = g.pLabelTim[v] = 0;
}

// The shadow under a game-scene player and, in multiplayer, the label over it.
void LoadShadowAndLabel(Game& g, int v) {
  if (g.optShadows > 0) {
    const int s = AddSprite(g, "ShadowClip");
    g.pShadow[v] = s;
    // The new entry is the last one, so no_entities has to be read before anything else is logged.
    // The key for slot 3 is 103, far below limb keys such as 300000.
    LogEntity(g, s, kItemPlatform + v);
    g.pShadowID[v] = g.no_entities;
    SetAlpha(g, s, kShadowAlpha);
    if (ValidHandle(g.display, s)) g.display.blend[s] = BlendMode::Multiply;
    SetFrame(g, s, 1);
    SetScale(g, s, g.pScale[v] / 100, g.pScale[v] / 100);
    SetPosition(g, s, g.camX + g.pX[v], g.camY + g.pGround[v]);
  }
  if (g.optMultiplayer > 0) {
    const int l = AddSprite(g, "LabelClip");
    g.pLabelSprite[v] = l;
    // One depth unit below the figure: at depth 300 the label gets 299000, while the limb keys are
    // built on 300000.
    LogEntity(g, l, (g.pZ[v] - 1) * 1000);
    g.pLabelID[v] = g.no_entities;
    SetScale(g, l, kLabelScale, kLabelScale);
    SetFrame(g, l, 1);
    SetVisible(g, l, false);
  }
}

}  // namespace

// Makes player `slot` the scene's copy of its roster character: place, pose, status and, above
// slot 0, its dressed figure in the depth list.
void LoadPlayer(Game& g, int slot) {
  if (!Within(slot, 0, kMaxPlayers)) return;
  // The editor's choice replaces whatever pChar[0] held. Its fallback is character 1, while the
  // other slots fall back to 0.
  if (slot == 0) g.pChar[0] = Checked(g.editChar, 0, kMaxChars, 1);
  g.pChar[slot] = Checked(g.pChar[slot], 0, kMaxChars, 0);
  const int c = g.pChar[slot];
  CheckRosterIndexes(g, c);

  const int role = RoleOf(g, slot, c);
  g.pRole[slot] = role;
  // The costume indexes the costume tables: a damaged role still wears one of the three.
  const int coz = std::clamp(role, 1, kCostumes - 1);
  g.pCostume[slot] = coz;
  g.pTeam[slot] = TeamOf(g, slot, c, role);
  g.pControl[slot] = 0;
  g.pGamepad[slot] = 0;
  if (g.screen == kScreenGame && c == g.gamChar) g.matchPlayer = slot;
  Trace(g, "Loading " + g.charName[c] + " as " + std::to_string(slot) + " of " + std::to_string(g.no_plays) +
               " (Role #" + std::to_string(role) + ")");

  g.pX[slot] = g.charX[c];
  g.pY[slot] = g.charY[c];
  g.pDir[slot] = g.charDir[c] < 0 ? -1 : 1;
  g.pActive[slot] = 100;
  // The pose editor replaces the roster place, and must do so before the ground, depth and walk
  // target below are copied from it.
  if (g.screen == kScreenFramer) {
    g.pX[slot] = g.screenWidth / 2.0 + (slot == 2 ? 200 : slot == 3 ? 250 : 0);
    g.pY[slot] = g.screenHeight / 2.0 + 100;
    g.pDir[slot] = slot == 3 ? -1 : 1;
  }

  ResetRecord(g, slot);
  g.pGround[slot] = g.pY[slot];
  g.pZ[slot] = g.pGround[slot];
  g.pFilterZ[slot] = g.pZ[slot];
  g.pOldX[slot] = g.pX[slot];
  g.pOldY[slot] = g.pY[slot];
  g.pStagger[slot] = g.pX[slot];
  g.pTX[slot] = g.pX[slot];
  g.pTY[slot] = g.pY[slot] - g.optOffsetY;
  // An item platform still names the stock entry here, 141 for item 41. PreservePlayer reads this
  // field as a scene slot, so it has to be translated in between.
  g.pPlatform[slot] = g.charPlatform[c];
  g.pOldPlatform[slot] = g.pPlatform[slot];
  // Only the general states stand alone; a hold or a strike needs a partner the scene has not got.
  g.pAnim[slot] = Checked(g.charAnim[c], 0, kLastGeneralState, 0);
  g.pAnimFrame[slot] = Checked(g.charAnimFrame[c], 0, g.no_frames, 1);

  for (int s = 1; s < kStats && s < kPlayerStats; ++s) g.pStat[slot][s] = g.charStat[c][s];
  g.pHealth[slot] = g.charHealth[c];
  g.pShowHealth[slot] = g.pHealth[slot];
  g.pHP[slot] = g.charHP[c];
  g.pDT[slot] = g.charDT[c];
  // The screen's overrides change only the slot, but PreservePlayer writes the slot back whatever
  // the screen, so a court scene preserved as loaded would store the character as alive.
  g.pDead[slot] = g.screen == kScreenCourt ? 0 : g.charDead[c];
  g.pMind[slot] = g.charMind[c];
  g.pShowMind[slot] = g.pMind[slot];
  g.pMental[slot] = g.charMental[c];
  g.pInjured[slot] = g.screen == kScreenEditor ? 0 : g.charInjured[c];
  const bool game = g.screen == kScreenGame;
  g.pBlind[slot] = game ? g.charBlind[c] : 0;
  g.pDizzy[slot] = game ? g.charDizzy[c] : 0;
  g.pToiletTim[slot] = g.charToiletTim[c];
  g.pBlood[slot] = g.charBlood[c];
  // Tests the roster's charDead, not pDead, so the court's cleared flag doesn't make a dead
  // character forget its attacker.
  if (g.charDead[c] == 0) g.charAttacker[c] = 0;

  const int pose = PoseFrame(g, g.pAnimFrame[slot]);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    g.pLimb[slot][limb] = g.pLimbID[slot][limb] = 0;
    if (slot > 0) {
      g.pLimb[slot][limb] = AddSprite(g, LimbClip(g, limb, g.charLimb[c][coz][limb]));
      ApplyCostume(g, slot, limb, c, coz);
    }
    g.pLimbFrame[slot][limb] = 0;
    g.pLimbOffsetA[slot][limb] = 0;
    g.pLimbZ[slot][limb] = 0;
    SharpTransition(g, slot, limb, pose);
    // The hips start at the resting height, whatever the pose holds.
    if (limb == kHips) g.pLimbY[slot][limb] = g.pOffsetY[slot];
    g.pLimbOldFrame[slot][limb] = -1;
    if (slot > 0) {
      // Depth times 1000 leaves room for the limb's own order: at 340 the keys are built on
      // 340000, and figures a whole unit apart don't mix while frameZ spans less than 1000.
      LogEntity(g, g.pLimb[slot][limb], g.pZ[slot] * 1000 + g.frameZ[pose][limb]);
      g.pLimbID[slot][limb] = g.no_entities;
    }
  }
  // Comes after the limbs because dressing them sets pScale, which sizes the shadow.
  if (game && slot > 0) LoadShadowAndLabel(g, slot);
}

// Writes the lasting part of player `slot` back to its roster character as the scene ends.
void PreservePlayer(Game& g, int slot) {
  // Slot 0 is refused, unlike in LoadPlayer, so the editor's copy can't overwrite the roster this
  // way.
  if (!Within(slot, 1, kMaxPlayers)) return;
  const int c = g.pChar[slot];
  if (!Within(c, 0, kMaxChars)) return;
  g.charLocation[c] = g.gamLocation;
  g.charX[c] = g.pX[slot];
  // LoadPlayer takes charY as the ground line, so a player raised to 250 over ground at 345 has to
  // store 345.
  g.charY[c] = g.pGround[slot];
  g.charDir[c] = g.pDir[slot];

  const int anim = g.pAnim[slot];
  // 98 is kept, 36 becomes 35 and 99 becomes 0. The kept states lie below kLastGeneralState, so
  // LoadPlayer accepts them.
  const bool lasting = anim == 4 || anim == 6 || anim == 31 || anim == 41 || Within(anim, 90, 98) || anim == 104;
  g.charAnim[c] = lasting ? anim : Within(anim, 35, 37) ? 35 : 0;
  // The pose is kept even when the state falls back to 0.
  g.charAnimFrame[c] = g.pAnimFrame[slot];

  const int items = std::min(g.no_items, kMaxItems);
  const int w = g.pHolding[slot];
  g.charHolding[c] = SceneWeapon(g, w) ? g.weapStockID[w] : 0;
  const int carried = g.pCarrying[slot];
  g.charCarrying[c] = Within(carried, 1, items) ? g.iStockID[carried] : 0;
  const int seat = g.pSeat[slot];
  g.charSeat[c] = Within(seat, 1, items) ? g.iStockID[seat] : 0;
  const int platform = g.pPlatform[slot];
  // Item slot 2 is 102 in the scene; if its stock number is 41, the roster gets 141. A slot beyond
  // the scene's items becomes 0.
  if (platform > kItemPlatform) {
    const int item = platform - kItemPlatform;
    g.charPlatform[c] = Within(item, 1, items) ? kItemPlatform + g.iStockID[item] : 0;
  } else {
    g.charPlatform[c] = platform;
  }

  g.charHealth[c] = TruncInt(g.pHealth[slot]);
  g.charHP[c] = TruncInt(g.pHP[slot]);
  g.charDT[c] = TruncInt(g.pDT[slot]);
  g.charBlind[c] = g.pBlind[slot];
  g.charDizzy[c] = g.pDizzy[slot];
  g.charBlood[c] = g.pBlood[slot];
  g.charInjured[c] = g.pInjured[slot];
  g.charDead[c] = g.pDead[slot];
  g.charMind[c] = TruncInt(g.pMind[slot]);
  g.charMental[c] = g.pMental[slot];
  // Anyone but the user's character goes back to the roster with this timer at 0.
  g.charToiletTim[c] = c == g.gamChar ? g.pToiletTim[slot] : 0;
  if (g.gamLocation == kHospital && Within(g.charPromo[c], 140, 142)) g.charPromo[c] = 0;
}
