/*
 * Keeps the ties between roster characters in a symmetric table and answers searches over the
 * roster and the scene's players. Ties drawn for a whole cast pass through the same setter as a
 * single change, so both directions stay equal and the current screen decides whether a friendship
 * may replace a partnership. The pick of an extra human reads that table too, along with role,
 * team and home block, and draws slots until one is accepted.
 */
#include "characters/relationships.h"

#include "characters/scene_calls.h"

#include "characters/roster.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

constexpr int kIncludeDraws = 1000;
constexpr int kVersus = 1, kCoop = 2;

// 1..4: a home that is a cell block.
bool CellBlock(int home) { return home >= kNorthBlock && home <= kLastBlock; }

// Whether the odds of the mode turn down player v for the extra human; every applicable rule
// makes its own draw, in order, whatever an earlier rule decided.
bool IncludeRefused(Game& g, int v) {
  // Role, team and control go by scene slot, but home and regard go by roster character, so the
  // two kinds of index must not be mixed.
  const int user = g.matchPlayer;
  const int userChar = g.gamChar;
  const int vChar = g.pChar[v];
  const bool userWarden = g.pRole[user] == kRoleWarden;
  const bool vWarden = g.pRole[v] == kRoleWarden;
  const bool bothInmates = g.pRole[user] == kRoleInmate && g.pRole[v] == kRoleInmate;
  const int userTeam = g.pTeam[user];
  const int regard = g.charRelationship[vChar][userChar];
  const int userHome = g.charHome[userChar];
  bool refused = false;
  if (g.optMultiplayer == kVersus) {
    // Rnd includes both ends, so 0 to 10 refuses ten times in eleven; two such rules applying
    // together let through 1 draw in 121.
    if (userWarden && vWarden && Rnd(g, 0, 10) > 0) refused = true;
    if (!userWarden && !vWarden && Rnd(g, 0, 10) > 0) refused = true;
    if (userTeam > 0 && g.pTeam[v] == userTeam && Rnd(g, 0, 10) > 0) refused = true;
    if (regard > 0 && Rnd(g, 0, 10) > 0) refused = true;
    if (bothInmates && CellBlock(userHome) && g.charHome[vChar] == userHome && Rnd(g, 0, 1) == 0) refused = true;
  } else if (g.optMultiplayer == kCoop) {
    if (userWarden && !vWarden && Rnd(g, 0, 10) > 0) refused = true;
    if (!userWarden && vWarden && Rnd(g, 0, 10) > 0) refused = true;
    if (userTeam > 0 && g.pTeam[v] != userTeam && Rnd(g, 0, 5) > 0) refused = true;
    if (regard < 0 && Rnd(g, 0, 5) > 0) refused = true;
    if (bothInmates && CellBlock(userHome) && g.charHome[vChar] != userHome && Rnd(g, 0, 1) == 0) refused = true;
  }
  if (g.pControl[v] > 0) refused = true;
  return refused;
}

}  // namespace

void ChangeRelationship(Game& g, int a, int b, int value) {
  // Nobody is their own friend or enemy.
  if (a <= 0 || b <= 0 || a == b) return;
  // Outside the game scene the roster is being drawn or reset, so every value stands.
  if (g.screen != kScreenGame || value <= 0 || value > g.charRelationship[a][b]) {
    g.charRelationship[a][b] = value;
    g.charRelationship[b][a] = value;
  }
  // Runs even when a partnership has just held off a friendship, and gets the value asked for, not
  // the one stored.
  RiskRelationshipResponses(g, a, b, value);
}

void GenerateRelationships(Game& g, int chr) {
  for (int v = 1; v <= g.no_chars; ++v) {
    // With 100 characters the draw runs 0 to 20, so enmity and friendship come up once in 21 each;
    // other results leave an earlier tie standing.
    const int r = Rnd(g, 0, g.no_chars / 5);
    if (r == 0) ChangeRelationship(g, chr, v, kEnemy);
    if (r == 1) {
      ChangeRelationship(g, chr, v, kFriend);
      if (g.charGender[chr] != g.charGender[v] || Rnd(g, 0, 10) == 0) ChangeRelationship(g, chr, v, kPartner);
    }
    const bool wardens = g.charRole[chr] == kRoleWarden && g.charRole[v] == kRoleWarden;
    const bool gangMates = g.charGang[chr] > 0 && g.charGang[v] == g.charGang[chr];
    // Coming last, this coin can turn an enemy or partner drawn above into a friend outside the
    // game scene.
    if ((wardens || gangMates) && Rnd(g, 0, 1) == 0) ChangeRelationship(g, chr, v, kFriend);
  }
}

int FindCharacter(Game& g, int chr) {
  int found = 0;
  if (chr <= 0) return 0;
  for (int p = 1; p <= g.no_plays; ++p) {
    if (g.pChar[p] == chr) found = p;
  }
  return found;
}

int FindBestChar(Game& g, int category, int area) {
  if (category < kStatReputation || category > kStatAgility) return 0;
  int best = 0, high = -1;
  for (int c = 1; c <= g.no_chars; ++c) {
    if (g.charLocation[c] <= 0) continue;
    const bool counts = area > 0 ? g.charRole[c] == kRoleInmate && g.charHome[c] == area
                                 : g.charRole[c] != kRoleCivilian;
    // The strict comparison keeps the lowest slot on a tie, and starting from -1 lets a stat of 0
    // win.
    if (counts && g.charStat[c][category] > high) {
      best = c;
      high = g.charStat[c][category];
    }
  }
  return best;
}

int IncludeHuman(Game& g) {
  if (g.no_plays < 1) return 0;
  for (int draw = 0; draw < kIncludeDraws; ++draw) {
    const int v = Rnd(g, 1, g.no_plays);
    if (!IncludeRefused(g, v)) return v;
  }
  return 0;
}
