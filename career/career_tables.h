// The career's state (the user's character and place, the clock, sentence, bank, rights, warrant,
// mission and tutorials) and the career subsystem's tables: the crime words by crime code and the
// gang names, with the crime codes the game's rules name.
#pragma once

#include <array>
#include <string>

#include "shell/location_tables.h"

constexpr int kMaxCrime = 98;     // crime codes 0..98
constexpr int kFirstJokeCrime = 30;  // joke crimes 30..98
// Crime codes the game's rules name.
constexpr int kCrimeCellRules = 1, kCrimeSleeping = 2, kCrimeWeapon = 3, kCrimeEscaping = 5, kCrimeTheft = 6;
constexpr int kCrimeHolding = 7, kCrimeAssault = 9, kCrimeArmedAssault = 10, kCrimeWounding = 11;
constexpr int kCrimeAttemptedMurder = 12, kCrimeMurder = 13, kCrimeSerialMurder = 14, kCrimeTerrorism = 15;
constexpr int kCrimeTrespassing = 16, kCrimeDealing = 17, kCrimePublicUrination = 19;
constexpr int kMaxGang = 9;       // gang codes 0..9

constexpr int kMaxRights = 2;
constexpr int kMaxTutorials = 20;
// The day count of a career and a sentence stop here, thousands of years in: a count read back
// from a store is held to it, and the turn of the day never carries it past.
constexpr int kMaxDay = 1000000;

struct CareerTables {
  // The career.
  int gamMode = 0;
  int gamActive = 0;
  int gamChar = 0;
  int gamLocation = kMainHall;
  int gamOldLocation = 0;
  int gamCamX = 0, gamCamY = 0;
  int gamClock = 0;
  int gamMins = 0;
  int gamHours = 0;
  int gamDay = 1;
  int gamClockHighlight = 0, gamDayHighlight = 0;
  int gamSentence = 0;
  int gamNewSentence = 0;
  int gamBank = 10000;
  int no_rights = kMaxRights;
  std::array<int, kMaxRights + 1> gamRights{};
  int gamWarrant = 0;
  int gamWarrantVariable = 0;
  int gamWarrantAnnounced = 0;
  int gamFatality = 0;
  int gamIntruder = 0;
  int gamNewcomer = 0, gamNewcomerTopic = 0;
  int gamMission = 0;
  int missionClient = 0, missionTarget = 0, missionProp = 0, missionDeadline = 0;
  int missionReward = 0, missionContext = 0;
  int missionFinished = 0;  // the kind of the mission that ended last, for its result to read
  int gamPhonePromo = 0;
  // Counts the career's saves: the stores of one save carry it, "Progress" written last.
  int gamSaveGeneration = 0;
  std::array<int, kMaxTutorials + 1> gamTutorial{};
  // The word of each crime code; codes without a word hold "".
  std::array<std::string, kMaxCrime + 1> textCrime{};
  // The gangs that generation and the editor offer (1..no_gangs).
  int no_gangs = 7;
  // The name of each gang code, 0 "None".
  std::array<std::string, kMaxGang + 1> textGang{};
  // The court's display objects: the hall, the judge's chair (by the judge's slot 3), the front
  // of his bench and the public bench; 0 none.
  int gCourtBG = 0, gCourtOverlay = 0, gBenchOverlay = 0;
  std::array<int, 4> gChair{};
};
