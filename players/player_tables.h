// The scene players: one record per character present in the current scene, slots
// 1..no_plays, with slot 0 a data-only copy of the character open in the editor.
#pragma once

#include <array>

#include "characters/character_tables.h"
#include "objects/object_tables.h"

constexpr int kMaxPlayers = 40;  // slot 0 is the data-only copy
constexpr int kLimbSlots = 14;   // limbs 1..13
constexpr int kFadeSlots = 32;   // fade-in opacities of limbs and sub-parts, appearance slots 1..31
constexpr int kPlayerStats = 5;  // working stats 1..4
// What a figure was last placed from and where its limbs then stood: ten values of the whole
// figure and thirteen of each limb.
constexpr int kPoseFigureFields = 10, kPoseLimbFields = 13;
constexpr int kPoseKeyFields = kPoseFigureFields + kPoseLimbFields * (kLimbSlots - 1);

using PlayerInts = std::array<int, kMaxPlayers + 1>;
using PlayerReals = std::array<double, kMaxPlayers + 1>;
using PlayerLimbInts = std::array<std::array<int, kLimbSlots>, kMaxPlayers + 1>;
using PlayerLimbReals = std::array<std::array<double, kLimbSlots>, kMaxPlayers + 1>;
// A per-player table indexed by another player's slot.
using PlayerPairInts = std::array<std::array<int, kMaxPlayers + 1>, kMaxPlayers + 1>;

struct PlayerTables {
  int no_plays = 0;
  int matchPlayer = 0;

  // Identity and control.
  PlayerInts pChar{};
  PlayerInts pRole{};     // RoleCode
  PlayerInts pCostume{};  // costume worn, 1..3
  PlayerInts pTeam{};     // own slot, 100 + gang for a gang member, 100 for every warden
  PlayerInts pActive{};   // above 0 while the slot is live
  PlayerInts pControl{};  // 0 computer, 1 buttons, 2 touch
  PlayerInts pGamepad{};  // 0 keyboard or on-screen buttons, 1..4 a gamepad port
  PlayerInts pPadLost{};  // the port whose pad was pulled from under the player, 0 none

  // Body size, set while the limbs are dressed.
  PlayerReals pScale{};          // figure size, percent
  PlayerLimbReals pLimbScale{};  // limb width, percent
  PlayerLimbReals pLimbWidth{};  // the sprite's horizontal scale factor after dressing

  // Position and depth.
  PlayerReals pX{}, pY{};     // world position of the feet
  PlayerReals pGround{};      // ground line under the player
  PlayerReals pZ{};           // sorting depth
  PlayerReals pOverrideZ{};   // one-frame depth override, used when above 0
  PlayerReals pFilterZ{};     // the depth the limb sprites are sorted at
  PlayerReals pOldX{}, pOldY{};  // position after the last collision step
  PlayerReals pA{};           // whole-body tilt, degrees
  PlayerInts pDir{};          // +1 right, -1 left
  PlayerReals pStagger{};     // x the body slides toward while lunging, staggering or falling
  PlayerReals pLandX{}, pLandY{};  // landing point of a fall, throw or leap

  // Platforms, seats and walls.
  PlayerInts pPlatform{};     // PlatformCode
  PlayerInts pOldPlatform{};
  PlayerReals pPlatformX{}, pPlatformY{}, pPlatformZ{};
  PlayerInts pSeat{};         // scene item sat on or ridden, 0 none
  PlayerInts pExcusedWorld{}, pExcusedItems{};
  PlayerInts pSink{};         // dropping because the item underfoot broke
  PlayerReals pFrictionX{}, pFrictionY{};
  PlayerInts pNowhere{};      // frames of walking without moving

  // Motion.
  PlayerInts pRunUp{};        // running momentum
  PlayerReals pGravity{};     // vertical speed in flight, negative upward
  PlayerReals pFlight{};      // signed horizontal speed in flight
  PlayerReals pBounce{};      // landing lift, stage units
  PlayerReals pBounceTarget{};
  PlayerInts pBounceState{};  // +1 rising, -1 falling back, 0 idle

  // Animation state.
  PlayerInts pAnim{};         // AnimationCode
  PlayerInts pOldAnim{};
  PlayerInts pAnimTim{};      // frames since the action started; negative locks out
  PlayerInts pAnimFrame{};    // main pose
  PlayerInts pReleaseAnim{};
  PlayerInts pTransition{};   // easing divisor, 1 snaps
  PlayerInts pWalkTim{};
  PlayerInts pHurtTim{};
  PlayerInts pSell{};
  PlayerReals pSellTim{};
  PlayerInts pLeftSell{}, pRightSell{};
  PlayerReals pSellA{};
  PlayerInts pTauntFrame{};   // pose, or -k for animated taunt k
  PlayerInts pTauntTim{};
  PlayerInts pTauntCycle{};
  PlayerInts pReaction{};     // queued gesture, pose or -k
  PlayerReals pBreathe{};     // breathing offset, about 0..0.5
  PlayerInts pBreatheTim{};
  PlayerInts pBreatheSpeed{};

  // Pose layer: requests for the next render, cleared by it.
  PlayerInts pUpperFrame{};     // upper-body pose, 0 none
  PlayerInts pLowerFrame{};     // lower-body pose, 0 none
  PlayerInts pOldUpperFrame{};  // the upper layer of the last render
  PlayerLimbInts pLimbFrame{};      // one limb's pose, 0 none
  PlayerLimbReals pLimbOffsetA{};   // degrees added to a limb's angle
  PlayerLimbReals pLimbZ{};         // amount added to a limb's depth key
  PlayerInts pImitateZ{};       // pose whose draw order the figure takes, 0 none
  PlayerReals pOffsetY{};       // hips height offset, percent of the figure scale; -85 at rest

  // Limb state, eased by the renderer toward the pose of the frame.
  PlayerLimbReals pLimbX{}, pLimbY{}, pLimbA{}, pLimbS{};
  PlayerLimbInts pLimbOldFrame{};  // clip frame shown, -1 forces a refresh
  // What the limb sprites were last placed from, so a figure that has not moved is not placed
  // again, and each limb's last bind heading with its cosine and sine (both 0 until first found).
  std::array<std::array<double, kPoseKeyFields>, kMaxPlayers + 1> pPlacedPose{};
  PlayerLimbReals pBindHeading{}, pBindCos{}, pBindSin{};
  std::array<std::array<double, kFadeSlots>, kMaxPlayers + 1> pLimbAlpha{};  // by appearance slot

  // Face.
  PlayerInts pEyes{};      // ExpressionCode: 1 hostile, 2 neutral, 3 friendly
  PlayerInts pBlinkTim{};  // frames the eyes stay shut
  PlayerInts pMouth{};     // 0..4
  PlayerInts pSpeaking{};
  PlayerInts pBlood{};     // 0..4
  PlayerInts pOldEyes{}, pOldMouth{}, pOldBlood{};  // face frames shown, -1 forces a refresh

  // Commands and computer behaviour.
  PlayerInts pAttack{};
  PlayerInts pGrapple{};
  PlayerInts pRun{};
  PlayerInts pPickUp{};    // item slot, 100 + weapon slot, -1 drop, -2 throw
  PlayerInts pTaunt{};     // frames of taunt left
  PlayerInts pSetFire{};
  PlayerInts pCharge{};
  PlayerInts pFoc{};       // player this one attends to
  PlayerInts pAgenda{};
  PlayerInts pOldAgenda{};
  PlayerReals pTX{}, pTY{};      // walk target; the y is measured optOffsetY above the feet
  PlayerReals pRunX{}, pRunY{};  // run-to point, 0 none
  PlayerInts pFollowX{}, pFollowY{};
  PlayerInts pSatisfied{};
  PlayerInts pAnger{};
  PlayerPairInts pAcknowledge{};  // by the other player's slot: 0 none, 1 greeted, 2 contacted

  // Grapple pairing and strikes.
  PlayerInts pGrappling{}, pGrappler{}, pGrappleAssist{};
  PlayerInts pReverse{};
  PlayerInts pStretched{};
  PlayerInts pStretchTim{};
  PlayerInts pAttacker{};
  PlayerInts pSting{};
  PlayerPairInts pMultiSting{};  // by victim slot
  std::array<std::array<int, kMaxItems + 1>, kMaxPlayers + 1> pItemSting{};    // by scene item
  std::array<std::array<int, kMaxWeapons + 1>, kMaxPlayers + 1> pWeapSting{};  // by scene weapon

  // Held objects.
  PlayerInts pCarrying{};  // scene item slot, 0 none
  PlayerInts pHolding{};   // scene weapon slot, 0 none

  // Status.
  std::array<std::array<double, kPlayerStats>, kMaxPlayers + 1> pStat{};  // working stats
  PlayerReals pHealth{}, pShowHealth{};  // 0..10000
  PlayerReals pHP{};                     // balance points
  PlayerReals pDT{};                     // down time, frames
  PlayerInts pDead{};
  PlayerReals pMind{}, pShowMind{};      // 0..10000
  PlayerInts pMental{};
  PlayerInts pInjured{};   // 0 none, 1 head, 2 ribs, 3 arm, 4 leg
  PlayerInts pBlind{}, pDizzy{};
  PlayerInts pToiletTim{};
  PlayerInts pPukeTim{};

  // Display objects.
  PlayerLimbInts pLimb{};    // limb sprites
  PlayerLimbInts pLimbID{};  // the limb's entry in the depth list
  PlayerInts pShadow{}, pShadowID{};
  PlayerInts pLabelSprite{}, pLabelID{};  // 0 when the player has no label
  PlayerInts pLabel{}, pOldLabel{}, pLabelTim{};
};

// Player slot v when it is one of the scene's players (1..no_plays), else 0.
inline int ScenePlayer(const PlayerTables& t, int v) { return v >= 1 && v <= t.no_plays && v <= kMaxPlayers ? v : 0; }
// Player slot v when it names a row of the player tables (0 the data-only copy), else 0.
inline int SafePlayer(int v) { return v >= 0 && v <= kMaxPlayers ? v : 0; }
// The roster character of player v, 0 when the slot or the character number is out of range.
inline int CharOf(const PlayerTables& t, int v) {
  const int c = t.pChar[SafePlayer(v)];
  return c >= 0 && c <= kMaxChars ? c : 0;
}
