#include "world/offscreen_population.h"

#include <algorithm>
#include <string>

#include "career/mission_tables.h"
#include "characters/character_generation.h"
#include "characters/draw_until.h"
#include "characters/gang_looks.h"
#include "characters/garment_colours.h"
#include "characters/relocation.h"
#include "characters/roster.h"
#include "characters/uniforms.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/trace.h"

namespace {

constexpr int kFirstOutside = 13, kLastOutside = 19;
constexpr int kEscortAfterHearing = 300, kEscortAfterRelease = 317;
constexpr int kFirstMissionTalk = 500, kLastMissionTalk = 599;
constexpr int kFirstMissionResult = 579;
constexpr int kCellmateTalk = 146;
constexpr int kGangFaithful = 1;
constexpr int kLunchCrowd = 10;  // the Cafeteria takes no more lunch-goers than this
constexpr int kWardenCostume = 3;

// Whether `c` waits to walk the user out of a hearing or a release.
bool Escorting(const Game& g, int c) {
  return g.charPromo[c] == kEscortAfterHearing || g.charPromo[c] == kEscortAfterRelease;
}

bool InWorld(const Game& g, int c) { return g.charLocation[c] > 0; }

// Where the user's character is now.
int UserPlace(const Game& g) { return RosterChar(g.gamChar) ? g.charLocation[g.gamChar] : 0; }

// Where an inmate or a warden goes next: a room of the prison, bent by its gang, its wounds,
// lunch, a user at large outside and a mission result waiting for the user.
int PrisonRound(Game& g, int c) {
  const int role = g.charRole[c];
  // The Main Hall and the Cafeteria draw more of the prison's traffic than any other room.
  int r = Rnd(g, -1, kLastPrisonPlace);
  if (r == 0) r = kMainHall;
  if (r == -1) r = kCafeteria;
  if (g.charGang[c] == kGangFaithful && Rnd(g, 0, 4) == 0) r = kChapel;
  if (role == kRoleInmate && g.charInjured[c] <= 0 && r == kHospital && Rnd(g, 0, 2) == 0) r = Rnd(g, 1, kLastBlock);
  if (g.charInjured[c] > 0 && Rnd(g, 0, 1) == 0) r = kHospital;
  if (role == kRoleInmate && g.gamHours == g.optLunchTime && Rnd(g, 0, 4) == 0 &&
      CountPopulation(g, 0, kCafeteria) < kLunchCrowd) {
    r = kCafeteria;
  }
  const int user = UserPlace(g);
  if (role == kRoleWarden && user > kLastPrisonPlace && (g.gamWarrant > 0 || Rnd(g, 0, 1) == 0)) {
    r = Rnd(g, 0, 4) == 0 ? kYard : Rnd(g, kFirstOutside, kLastOutside);
  }
  const int promo = g.charPromo[c];
  if (promo >= kFirstMissionResult && promo <= kLastMissionTalk) {
    if ((role == kRoleInmate || role == kRoleWarden) && user >= 1 && user <= kLastPrisonPlace) r = user;
    if (role == kRoleWarden && (user == kYard || (user > kArena && user <= kLastOutside))) r = user;
  }
  return r;
}

// Where living character `c` goes next by the hour and its role; -1 when it stays where it is.
int NextPlace(Game& g, int c) {
  const int here = g.charLocation[c];
  const bool night = g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime;
  if (night || Rnd(g, 0, 2) == 0) return g.charHome[c] == here ? -1 : g.charHome[c];
  if (g.charRole[c] != kRoleCivilian) return PrisonRound(g, c);
  if (here == kYard || here > kLastPrisonPlace) {
    const int r = Rnd(g, 0, 10000);
    Trace(g, "Intruder randy=" + std::to_string(r));
    if (r >= 1 && r <= kLastPrisonPlace && r != kYard) {
      g.gamIntruder = c;
      return r;
    }
    const bool userCivilian = RosterChar(g.gamChar) && g.charRole[g.gamChar] == kRoleCivilian;
    const bool client = g.gamMission > 0 && g.missionClient == c;
    const bool missionTalk = g.charPromo[c] >= kFirstMissionTalk && g.charPromo[c] <= kLastMissionTalk;
    if (Rnd(g, 0, 4) == 0 || (!userCivilian && (client || missionTalk))) return kYard;
    return Rnd(g, kFirstOutside, kLastOutside);
  }
  return Rnd(g, 0, 3) == 0 ? Rnd(g, kFirstOutside, kLastOutside) : Rnd(g, 1, kLastPrisonPlace);
}

// Moves one drawn character on: the dead leave the world, the living change place and condition.
void UpdateCharacter(Game& g, int c) {
  if (c == g.gamChar || !InWorld(g, c) || Escorting(g, c)) return;
  if (g.charDead[c] > 0) {
    RelocateChar(g, c, 0, 0, 0);
    // A body the user is wanted for is no news to announce.
    const bool wantedFor = g.gamWarrant > 0 && (g.gamWarrant == kCrimeSerialMurder || g.gamWarrantVariable == c);
    if ((g.screen == kScreenGame || g.screen == kScreenMap) && !wantedFor) g.gamFatality = c;
    return;
  }
  const bool waitsForDelivery = g.gamMission == kMissionFetchWeaponType && g.missionClient == c;
  if (!waitsForDelivery) {
    const int place = NextPlace(g, c);
    if (place >= 0) RelocateChar(g, c, place, 0, 0);
  }
  g.charHealth[c] = Rnd(g, 0, kHealthMax);
  g.charMind[c] = Rnd(g, 0, kHealthMax);
  for (int s = 1; s < kStats; ++s) g.charStat[c][s] += Rnd(g, -1, 1);
  CheckStatLimits(g, c);
  const int d = Rnd(g, 0, 100);
  if (d <= 25 && g.charBlood[c] > 0) --g.charBlood[c];
  if (d >= 26 && d <= 36) g.charInjured[c] = 0;
  if (d == 99) g.charBlood[c] = Rnd(g, 1, 4);
  if (d == 100) g.charInjured[c] = Rnd(g, 1, 4);
}

// A roster slot drawn from 1..count-1 (the last slot is never drawn) that `fits` accepts; 0
// when none does.
template <typename Fits>
int DrawSlot(Game& g, int count, Fits fits) {
  return DrawUntil(g, [&] { return Rnd(g, 1, count - 1); }, fits, 1, count - 1, 0);
}

std::string Counts(int n, int cap) { return " to get population up from " + std::to_string(n) + " to " + std::to_string(cap); }

// Takes inmates out of the world until the prison holds no more than its cap.
void RemoveSurplusInmates(Game& g, int count) {
  const int n = CountPopulation(g, kRoleInmate, -1), cap = PopulationCap(g, kRoleInmate);
  for (int k = n; k > cap; --k) {
    const int s = DrawSlot(g, count, [&](int c) {
      return g.charRole[c] == kRoleInmate && InWorld(g, c) && c != g.gamChar && !Escorting(g, c);
    });
    if (s == 0) return;
    g.charLocation[s] = 0;
    Trace(g, "Char" + std::to_string(s) + " removed to get population down from " + std::to_string(n) + " to " +
                 std::to_string(cap));
  }
}

// Whether `c` may be recruited into `role`. The dead are recruited only from out of the world,
// where recruiting makes them afresh.
bool Recruitable(Game& g, int c, int role) {
  if (c == g.gamChar || c == g.gamFatality || Escorting(g, c)) return false;
  if (g.gamWarrant > 0 && c == g.gamWarrantVariable) return false;
  if (!InWorld(g, c)) return true;
  if (g.charDead[c] > 0 || g.charRole[c] == role) return false;
  // A warden turned prisoner, or a prisoner turned warden, is rare.
  if (role == kRoleInmate && g.charRole[c] == kRoleWarden) return Rnd(g, 0, 10) == 0;
  if (role == kRoleWarden && g.charRole[c] == kRoleInmate) return Rnd(g, 0, 10) == 0;
  return true;
}

// A new inmate: a warden jailed, a character turned prisoner, or one made afresh.
void RecruitInmate(Game& g, int s, int n, int cap) {
  Trace(g, "Generating new prisoner at slot" + std::to_string(s) + Counts(n, cap));
  const bool inWorld = InWorld(g, s);
  g.gamNewcomer = s;
  g.gamNewcomerTopic = inWorld && g.charRole[s] == kRoleWarden ? 1 : 0;
  if (!inWorld) GenerateCharacter(g, s, kRoleInmate);
  g.charRole[s] = kRoleInmate;
  g.charHome[s] = Rnd(g, 1, kLastBlock);
  g.charCell[s] = Rnd(g, 1, 12);
  const int u = g.gamChar;
  if (RosterChar(u) && g.charRole[u] == kRoleInmate && g.charHome[u] == g.charHome[s] && g.charCell[u] == g.charCell[s]) {
    g.charPromo[s] = Rnd(g, kCellmateTalk, kCellmateTalk + 1);
  }
  int gang = Rnd(g, 0, 4 * g.no_gangs);
  if (gang >= 1 && gang <= g.no_gangs) {
    if (Rnd(g, 0, 1) == 0 && GangViable(g, s, 3)) gang = 3;
    if (Rnd(g, 0, 1) == 0 && gang == 7) gang = 2;
    if (GangViable(g, s, gang)) JoinGang(g, s, gang);
  }
  ConsistentCostumeColours(g, s, 1);
}

// A new warden: a former prisoner, a fallen warden back in the robot uniform, or one made afresh.
void RecruitWarden(Game& g, int s, int n, int cap) {
  Trace(g, "Generating new warden at slot" + std::to_string(s) + Counts(n, cap));
  const bool inWorld = InWorld(g, s);
  g.gamNewcomer = s;
  g.gamNewcomerTopic = inWorld && g.charRole[s] == kRoleInmate ? 1 : 0;
  if (!inWorld && g.charRole[s] == kRoleWarden) {
    g.gamNewcomerTopic = 2;
    WearRobotUniform(g, s, kWardenCostume, Rnd(g, -16, 8));
    g.charHealth[s] = kHealthMax;
    g.charMind[s] = Rnd(g, 1000, kHealthMax);
    g.charDead[s] = 0;
    g.charStat[s] = {0, 99, 99, 99, 50};
    g.charStance[s] = 3;
    g.charWalk[s] = 3;
  } else if (!inWorld) {
    GenerateCharacter(g, s, kRoleWarden);
  }
  g.charRole[s] = kRoleWarden;
  g.charHome[s] = Rnd(g, 1, kLastPrisonPlace);
  g.charLocation[s] = g.charHome[s];
}

// A new civilian: a prisoner released, a warden leaving the service, or one made afresh, who
// arrives in the yard outside the fence.
void RecruitCivilian(Game& g, int s, int n, int cap) {
  Trace(g, "Generating new civilian at slot" + std::to_string(s) + Counts(n, cap));
  if (InWorld(g, s)) {
    g.gamNewcomer = s;
    g.gamNewcomerTopic = g.charRole[s] == kRoleWarden ? 1 : 0;
  } else {
    GenerateCharacter(g, s, kRoleCivilian);
  }
  g.charHome[s] = Rnd(g, 0, 3) == 0 ? kYard : Rnd(g, kFirstOutside, 15);
  g.charRole[s] = kRoleCivilian;
  RelocateChar(g, s, kYard, 0, 0);
}

}  // namespace

int PopulationCap(const Game& g, int role) {
  const double p = g.optPopulation / 100.0;
  if (role == kRoleInmate) return TruncInt(Round(96 * p));
  if (role == kRoleWarden) return TruncInt(Round(12 + 14 * p));
  if (role == kRoleCivilian) return TruncInt(Round(28 * p));
  return 0;
}

void ManagePopulation(Game& g) {
  const int count = std::clamp(g.no_chars, 0, kMaxChars);
  // The draws leave the last slot alone, so a roster needs two.
  if (count < 2) return;
  RemoveSurplusInmates(g, count);
  // One draw chooses the kind of recruit: 1 an inmate, 2 a warden, 3 a civilian, else none.
  constexpr int kRecruitRoles[] = {kRoleNone, kRoleInmate, kRoleWarden, kRoleCivilian};
  const int k = Rnd(g, 0, 10);
  if (k < 1 || k > 3) return;
  const int role = kRecruitRoles[k];
  const int n = CountPopulation(g, role, -1), cap = PopulationCap(g, role);
  if (n >= cap) return;
  const int s = DrawSlot(g, count, [&](int c) { return Recruitable(g, c, role); });
  if (s == 0) return;
  if (role == kRoleInmate) RecruitInmate(g, s, n, cap);
  if (role == kRoleWarden) RecruitWarden(g, s, n, cap);
  if (role == kRoleCivilian) RecruitCivilian(g, s, n, cap);
}

void RelocateChars(Game& g, int chunk) {
  const int count = std::clamp(g.no_chars, 0, kMaxChars);
  if (count < 1) return;
  for (int n = 0; n < chunk; ++n) {
    const int c = Rnd(g, 1, count);
    Trace(g, "Updating char" + std::to_string(c));
    UpdateCharacter(g, c);
  }
  ManagePopulation(g);
}
