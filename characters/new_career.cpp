#include "characters/new_career.h"

#include <algorithm>
#include <vector>

#include "characters/character_generation.h"
#include "characters/crime_words.h"
#include "characters/gang_looks.h"
#include "characters/garment_colours.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

constexpr int kCellMatePromo = 146;  // 146 and 147: the two cell-mate conversations
constexpr int kLessons = 20;

// The roster slots a draw may name: 1..no_chars, never past the tables.
int RosterCount(const Game& g) { return std::clamp(g.no_chars, 0, kMaxChars); }

// Draws roster slots by Rnd(1, no_chars) until `fits` accepts one, at most kDrawLimit times; then
// picks evenly among the slots that fit, and gives 0 when none does.
template <typename Fits>
int DrawCharacter(Game& g, Fits fits) {
  const int count = RosterCount(g);
  if (count < 1) return 0;
  for (int n = 0; n < kDrawLimit; ++n) {
    const int c = Rnd(g, 1, count);
    if (fits(c)) return c;
  }
  std::vector<int> eligible;
  for (int c = 1; c <= count; ++c) {
    if (fits(c)) eligible.push_back(c);
  }
  if (eligible.empty()) return 0;
  return eligible[g.rng.Below(static_cast<int>(eligible.size()))];
}

// The user's character: an inmate or a character of no role. When the editor has left the cast
// without one, any character will do, since it is made an inmate at once.
int DrawCareerCharacter(Game& g) {
  const int c = DrawCharacter(g, [&](int v) { return g.charRole[v] <= kRoleInmate; });
  if (c > 0) return c;
  Trace(g, "No inmate to play: any character becomes one");
  return std::max(1, Rnd(g, 1, RosterCount(g)));
}

}  // namespace

void GenerateCareer(Game& g) {
  Trace(g, "Generating rest of career");
  g.gamActive = 1;
  g.gamChar = DrawCareerCharacter(g);
  const int u = g.gamChar;
  g.charRole[u] = kRoleInmate;

  // A new inmate arrives without a gang's signs, whatever the record wore before.
  if (g.charGang[u] > 0) {
    RemoveGangSigns(g, u, g.charGang[u]);
    g.charGang[u] = 0;
  }
  for (int gang : {1, 4, 6}) RemoveGangSigns(g, u, gang);
  ResetCharacter(g, u, 1);
  ConsistentCostumeColours(g, u, 1);
  g.charHealth[u] = Rnd(g, 5000, 10000);
  g.charMind[u] = Rnd(g, 5000, 10000);
  g.charBlood[u] = 0;
  g.charInjured[u] = 0;

  g.gamBank = 0;
  for (int n = 1; n <= std::min(g.no_rights, kMaxRights); ++n) g.gamRights[n] = 0;
  g.gamMins = Rnd(g, 0, 59);
  g.gamHours = Rnd(g, g.optWakeTime, g.optBedTime - 1);
  g.gamDay = 1;
  g.gamSentence = Rnd(g, 50, 100);
  g.gamMission = g.missionFinished = g.gamPhonePromo = g.gamWarrant = g.gamNewcomer = g.gamFatality = 0;
  g.charCrime[u] = Rnd(g, kFirstJokeCrime, kMaxCrime);

  // Nobody inside knows the newcomer yet; civilians outside may still think of the user.
  const int count = RosterCount(g);
  for (int v = 1; v <= count; ++v) {
    if (g.charRole[v] != kRoleCivilian && (g.charRelationship[u][v] != 0 || g.charRelationship[v][u] != 0)) {
      ChangeRelationship(g, u, v, kNoRelationship);
    }
    g.charPromo[v] = 0;
    // The user is no cell-mate of its own.
    if (v != u && g.charRole[v] == kRoleInmate && g.charHome[v] == g.charHome[u] && g.charCell[v] == g.charCell[u]) {
      g.charPromo[v] = Rnd(g, kCellMatePromo, kCellMatePromo + 1);
    }
  }

  for (int n = 1; n <= kLessons; ++n) {
    if (g.gamTutorial[n] > 0 && Rnd(g, 0, 8) == 0) g.gamTutorial[n] = 0;
  }

  g.gamLocation = g.charLocation[u];
  g.gamCamX = TruncInt(g.screenWidth / 2.0 - g.charX[u]);
  g.gamCamY = TruncInt(g.screenHeight / 2.0 - (g.charY[u] - 85));
  g.tunnelStock = 0;
}

int DrawEscort(Game& g) {
  return DrawCharacter(g, [&](int v) {
    return g.charRole[v] == kRoleWarden && g.charLocation[v] != 0 && g.charDead[v] == 0;
  });
}
