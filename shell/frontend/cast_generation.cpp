#include "shell/frontend/cast_generation.h"

#include <algorithm>

#include "characters/character_generation.h"
#include "characters/gang_looks.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kGangOfConverts = 3;  // the gang that takes anyone it admits, often
constexpr int kWomenlessGang = 7;   // gang 7, which the draw often turns into gang 2
constexpr int kNearestGang = 2;

// The roster's slots, never past the tables.
int CastSize(const Game& g) { return std::clamp(g.no_chars, 0, kMaxChars); }

}  // namespace

void DrawGang(Game& g, int chr) {
  // Four times as many draws as gangs, so about one inmate in four is offered one.
  int gang = Rnd(g, 0, 4 * g.no_gangs);
  if (gang < 1 || gang > g.no_gangs) return;
  if (Rnd(g, 0, 1) == 0 && GangViable(g, chr, kGangOfConverts) == 1) gang = kGangOfConverts;
  if (Rnd(g, 0, 1) == 0 && gang == kWomenlessGang) gang = kNearestGang;
  if (GangViable(g, chr, gang) == 1) JoinGang(g, chr, gang);
}

void GenerateCast(Game& g) {
  for (int c = 1; c <= CastSize(g); ++c) GenerateCharacter(g, c, 0);
}

void GenerateCastBonds(Game& g, bool gangs) {
  for (int c = 1; c <= CastSize(g); ++c) {
    GenerateRelationships(g, c);
    if (gangs && g.charRole[c] == kRoleInmate) DrawGang(g, c);
  }
}

void FurnishCastWorld(Game& g) {
  if (g.gamMode > 0) {
    LayoutItems(g);
    // The new layout drops every holding of the old stock, so the hand-out below starts clean.
    LayoutWeapons(g);
  }
  AssignWeapons(g);
}

void RebuildCast(Game& g, int agenda) {
  const bool generate = agenda == kAgendaGenerateCast;
  if (generate) GenerateCast(g);
  GenerateCastBonds(g, generate);
  FurnishCastWorld(g);
}
