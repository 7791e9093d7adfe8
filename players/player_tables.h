// The scene players: one record per character present in the current scene.
#pragma once

#include <array>

constexpr int kMaxPlayers = 40;  // slot 0 is the data-only copy
constexpr int kLimbSlots = 14;   // limbs 1..13
constexpr int kFadeSlots = 32;   // fade-in opacities of limbs and sub-parts, appearance slots 1..31

using PlayerInts = std::array<int, kMaxPlayers + 1>;
using PlayerReals = std::array<double, kMaxPlayers + 1>;
using PlayerLimbInts = std::array<std::array<int, kLimbSlots>, kMaxPlayers + 1>;
using PlayerLimbReals = std::array<std::array<double, kLimbSlots>, kMaxPlayers + 1>;

struct PlayerTables {
  int no_plays = 0;
  int matchPlayer = 0;

  // Identity and control.
  PlayerInts pChar{};
  PlayerInts pRole{};     // RoleCode
  PlayerInts pControl{};
  PlayerInts pActive{};   // above 0 while the slot is updated
  PlayerInts pFoc{};
  PlayerInts pCostume{};  // costume worn, 1..3
  PlayerInts pTeam{};     // above 0: equal numbers are one team (wardens, a gang's members)

  // Place and motion.
  PlayerReals pX{}, pY{};  // world position of the feet
  PlayerReals pZ{};        // ground y
  PlayerReals pFilterZ{};  // the figure's sort depth
  PlayerInts pDir{};       // +1 right, -1 left
  PlayerReals pA{};        // whole-body tilt, degrees
  PlayerReals pBounce{};   // landing lift, stage units
  PlayerInts pPlatform{};

  // Animation and pose. The layers hold for one render and are cleared by it.
  PlayerInts pAnim{};
  PlayerInts pAnimFrame{};      // main pose
  PlayerInts pUpperFrame{};     // layer: upper-body pose, 0 none
  PlayerInts pLowerFrame{};     // layer: lower-body pose, 0 none
  PlayerInts pOldUpperFrame{};  // the upper layer of the last render
  PlayerLimbInts pLimbFrame{};       // layer: one limb's pose, 0 none
  PlayerLimbReals pLimbOffsetA{};    // layer: degrees added to a limb's target angle
  PlayerLimbReals pLimbZ{};          // layer: amount added to a limb's depth key
  PlayerInts pImitateZ{};       // layer: pose whose draw order the figure takes, 0 none
  PlayerReals pOffsetY{};       // hips height offset, percent of the figure scale; -85 at rest
  PlayerInts pTransition{};     // easing divisor, 1 snaps
  PlayerReals pScale{};         // figure size, percent
  PlayerReals pBreathe{};       // breathing offset, about 0..0.5
  PlayerInts pBreatheTim{};     // frame within the breathing cycle
  PlayerInts pBreatheSpeed{};   // breathing cycle length, frames
  PlayerInts pBlinkTim{};       // frames the eyes stay shut

  // Status.
  PlayerInts pDead{};
  PlayerInts pHolding{};  // scene weapon slot held, 0 none

  // Display: the limb sprites and what the renderer keeps of each.
  PlayerLimbInts pLimb{};          // limb sprites
  PlayerLimbInts pLimbID{};        // the limb's entry in the depth list
  PlayerLimbReals pLimbX{}, pLimbY{}, pLimbA{}, pLimbS{};  // current eased values
  PlayerLimbReals pLimbScale{};    // limb width, percent
  PlayerLimbReals pLimbWidth{};    // the sprite's horizontal scale factor after dressing
  PlayerLimbInts pLimbOldFrame{};  // clip frame shown, -1 forces a refresh
  std::array<std::array<double, kFadeSlots>, kMaxPlayers + 1> pLimbAlpha{};  // by appearance slot
  PlayerInts pOldEyes{}, pOldMouth{}, pOldBlood{};  // face frames shown, -1 forces a refresh
};
