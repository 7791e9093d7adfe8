// The mission kinds and the conversations the missions start and leave behind: the codes the
// rules of every floor test a running mission by.
#pragma once

// MissionKind: what the running mission asks of the user (`gamMission`).
enum MissionKind : int {
  kMissionNone = 0,
  kMissionRaiseReputation = 1,
  kMissionRaiseStrength = 2,
  kMissionRaiseIntelligence = 3,
  kMissionRaiseAgility = 4,
  kMissionLowerReputation = 5,
  kMissionKill = 6,
  kMissionFind = 7,
  kMissionDeliverWeapon = 8,
  kMissionDeliverWeaponType = 9,
  kMissionPlaceWeapon = 10,
  kMissionMoveItem = 11,
  kMissionFetchWeaponType = 12,
  kMissionMoney = 13,
  kMissionTunnel = 14,
  kMissionKnockDown = 15,
  kMissionFight = 16,
};

// The conversations the missions start and leave behind.
constexpr int kMissionOfferPromo = 500, kFightChallengePromo = 516;
constexpr int kFoundPromo = 550, kDeliveredPromo = 551, kDeliveredTypePromo = 552, kFetchedPromo = 553;
constexpr int kMissionReminderPromo = 570;
constexpr int kFightLostPromo = 588, kFightWonPromo = 598;
