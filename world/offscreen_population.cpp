#include "world/offscreen_population.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/trace.h"
#include "world/relocation.h"

namespace {

constexpr int kFirstOutside = 13, kLastOutside = 19;
constexpr int kEscortAfterHearing = 300, kEscortAfterRelease = 317;
constexpr int kMissionDelivery = 12;  // its client waits where it is for the weapon
constexpr int kFullInmates = 96;      // the inmates of a full prison

// Whether `c` waits to walk the user out of a hearing or a release.
bool Escorting(const Game& g, int c) {
  return g.charPromo[c] == kEscortAfterHearing || g.charPromo[c] == kEscortAfterRelease;
}

// Puts character `c` at a drawn spawn point of `place` (0 takes it out of the world), with what
// it holds, carries and sits on.
void MoveCharacter(Game& g, int c, int place) { RelocateChar(g, c, place, 0, 0); }

// Where living character `c` goes next by the hour and its role; -1 when it stays where it is.
int NextPlace(Game& g, int c) {
  const int here = g.charLocation[c];
  const bool night = g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime;
  if (night || Rnd(g, 0, 2) == 0) return g.charHome[c] == here ? -1 : g.charHome[c];
  if (g.charRole[c] == kRoleCivilian) {
    if (here == kYard || here > kLastPrisonPlace) {
      const int r = Rnd(g, 0, 10000);
      Trace(g, "Intruder randy=" + std::to_string(r));
      if (r >= 1 && r <= kLastPrisonPlace && r != kYard) {
        g.gamIntruder = c;
        return r;
      }
      return Rnd(g, 0, 4) == 0 ? kYard : Rnd(g, kFirstOutside, kLastOutside);
    }
    return Rnd(g, 0, 3) == 0 ? Rnd(g, kFirstOutside, kLastOutside) : Rnd(g, 1, kLastPrisonPlace);
  }
  // The Main Hall and the Cafeteria draw more of the prison's traffic than any other room.
  int r = Rnd(g, -1, kLastPrisonPlace);
  if (r == 0) r = kMainHall;
  if (r == -1) r = kCafeteria;
  if (g.charInjured[c] > 0 && Rnd(g, 0, 1) == 0) r = kHospital;
  return r;
}

// Moves one drawn character on: the dead leave the world, the living change place and condition.
void UpdateCharacter(Game& g, int c) {
  if (c == g.gamChar || g.charLocation[c] <= 0 || Escorting(g, c)) return;
  if (g.charDead[c] > 0) {
    MoveCharacter(g, c, 0);
    // A body the user is wanted for is no news to announce.
    const bool wantedFor = g.gamWarrant > 0 && (g.gamWarrant == kCrimeSerialMurder || g.gamWarrantVariable == c);
    if ((g.screen == kScreenGame || g.screen == kScreenMap) && !wantedFor) g.gamFatality = c;
    return;
  }
  const bool waitsForDelivery = g.gamMission == kMissionDelivery && g.missionClient == c;
  if (!waitsForDelivery) {
    const int place = NextPlace(g, c);
    if (place >= 0) MoveCharacter(g, c, place);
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

// Takes inmates out of the world until the prison holds no more than the population option allows.
void LimitInmates(Game& g, int count) {
  const int cap = TruncInt(Round(kFullInmates * g.optPopulation / 100.0));
  const auto removable = [&](int c) {
    return g.charRole[c] == kRoleInmate && g.charLocation[c] > 0 && c != g.gamChar && !Escorting(g, c);
  };
  std::vector<int> inmates;
  int present = 0;
  for (int c = 1; c <= count; ++c) {
    if (g.charRole[c] == kRoleInmate && g.charLocation[c] > 0) ++present;
    // The last roster slot stays, as every recruit draw leaves it alone.
    if (c < count && removable(c)) inmates.push_back(c);
  }
  for (int n = present; n > cap && !inmates.empty(); --n) {
    const int pick = g.rng.Below(static_cast<int>(inmates.size()));
    const int c = inmates[pick];
    inmates.erase(inmates.begin() + pick);
    g.charLocation[c] = 0;
    Trace(g, "Char" + std::to_string(c) + " removed to get population down from " + std::to_string(present) +
                 " to " + std::to_string(cap));
  }
}

}  // namespace

void RelocateChars(Game& g, int chunk) {
  const int count = std::clamp(g.no_chars, 0, kMaxChars);
  if (count < 1) return;
  for (int n = 0; n < chunk; ++n) {
    const int c = Rnd(g, 1, count);
    Trace(g, "Updating char" + std::to_string(c));
    UpdateCharacter(g, c);
  }
  LimitInmates(g, count);
}
