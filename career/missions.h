// The user's current mission: choosing one, testing it, ending it.
#pragma once

struct Game;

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

// Chooses and sets the mission offered by player `speaker` (0: a caller on the phone).
void AssignMission(Game& g, int speaker);
// Ends the running mission (+1 success, -1 failure): its banner over the user's player and its
// result left waiting with the client or on the phone. Does nothing while none runs.
void EndMission(Game& g, int success);
// Tests whether the player meets the running mission and ends it when it does.
void CheckMission(Game& g, int p);
