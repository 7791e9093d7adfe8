// Builds the shipped default cast data/Characters.txt from its readable source data/src/cast.txt:
//   build_cast data/src/cast.txt data/Characters.txt
// or drafts a source by the game's own character generation with a fixed seed, for hand-tuning:
//   build_cast --generate <seed> > data/src/cast.txt
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "characters/cast_file.h"
#include "characters/character_generation.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/roster.h"
#include "platform/file_io.h"
#include "platform/headless/headless_platform.h"
#include "shell/frame.h"
#include "shell/frontend/cast_generation.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kTries = 200;  // generations of one slot before the draft gives up

// Gives a character a move set drawn straight from the move tables: the first cast has nobody
// to copy moves from, so generation copies these.
void DrawMoveSet(Game& g, int c) {
  for (int k = 1; k < kMoveSlots; ++k) g.charMove[c][k] = Rnd(g, kMoveRange.lo + 1, kMoveRange.hi);
  g.charMove[c][7] = 0;
  for (int side = 1; side < kGroundSides; ++side) {
    const ValueRange r = GroundMoveRange(side);
    for (int k = 1; k < kGroundSlots; ++k) g.charGroundMove[c][side][k] = k == 1 ? 0 : Rnd(g, r.lo + 1, r.hi);
  }
  for (int k = 0; k < kAttackSlots; ++k) g.charAttack[c][k] = Rnd(g, AttackRange(k).lo, AttackRange(k).hi);
  for (int k = 1; k < kCrushSlots; ++k) g.charCrush[c][k] = Rnd(g, CrushRange(k).lo, CrushRange(k).hi);
}

// The rotors that hand out homes, so that a slot generated again gets the same home in turn.
struct Rotors {
  int block, patrol, outside;
  std::array<int, 5> cells;
};
// The rotors as they stand.
Rotors SaveRotors(const Game& g) { return {g.blockRotor, g.patrolRotor, g.outsideRotor, g.cellRotor}; }
// Puts the rotors back as they stood.
void RestoreRotors(Game& g, const Rotors& r) {
  g.blockRotor = r.block;
  g.patrolRotor = r.patrol;
  g.outsideRotor = r.outside;
  g.cellRotor = r.cells;
}

// Writes a draft cast source to stdout.
int Generate(unsigned long seed) {
  HeadlessPlatform platform;
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  StartGame(g, seed);
  // Nobody is the user's character yet, so no slot is turned into an inmate.
  g.gamChar = 0;
  for (int c = 1; c <= kMaxChars; ++c) DrawMoveSet(g, c);

  std::set<std::string> names;
  for (int c = 1; c <= kMaxChars; ++c) {
    const Rotors rotors = SaveRotors(g);
    std::string errors;
    bool passed = false;
    for (int t = 0; t < kTries && !passed; ++t) {
      RestoreRotors(g, rotors);
      GenerateCharacter(g, c, 0);
      for (int n = 0; n < kTries && names.count(g.charName[c]) > 0; ++n) g.charName[c] = GenerateName(g, c);
      errors.clear();
      passed = names.count(g.charName[c]) == 0 && CheckCastCharacter(g, c, "", errors);
    }
    if (!passed) {
      std::fprintf(stderr, "build_cast: slot %d keeps failing: %s", c, errors.c_str());
      return 1;
    }
    names.insert(g.charName[c]);
  }

  // Some inmates join gangs, as in a newly generated cast; a gang's signs that break a rule of
  // the cast send the inmate back out of it.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charRole[c] != kRoleInmate) continue;
    const auto limbs = g.charLimb[c];
    const auto r = g.charR[c], gr = g.charG[c], b = g.charB[c];
    const auto stance = g.charStance[c];
    DrawGang(g, c);
    std::string errors;
    if (g.charGang[c] > 0 && !CheckCastCharacter(g, c, "", errors)) {
      g.charGang[c] = 0;
      g.charLimb[c] = limbs;
      g.charR[c] = r;
      g.charG[c] = gr;
      g.charB[c] = b;
      g.charStance[c] = stance;
    }
  }
  const std::string text = CastSourceText(g, kMaxChars);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

// Builds the shipped file from the source.
int Build(const char* sourcePath, const char* outPath) {
  std::string source;
  if (!ReadWholeFile(sourcePath, source)) {
    std::fprintf(stderr, "build_cast: cannot read %s\n", sourcePath);
    return 1;
  }
  HeadlessPlatform platform;
  auto game = std::make_unique<Game>(platform);
  LoadLimbs(*game);
  std::string errors;
  const int count = BuildCastFromSource(*game, source, errors);
  if (count == 0) {
    std::fprintf(stderr, "%s", errors.c_str());
    return 1;
  }
  if (!WriteFileAtomic(outPath, CastText(*game, count))) {
    std::fprintf(stderr, "build_cast: cannot write %s\n", outPath);
    return 1;
  }
  std::printf("build_cast: characters 1..%d written to %s\n", count, outPath);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--generate") return Generate(std::strtoul(argv[2], nullptr, 10));
  if (argc == 3) return Build(argv[1], argv[2]);
  std::fprintf(stderr, "usage: %s <cast.txt> <Characters.txt>\n       %s --generate <seed>\n", argv[0], argv[0]);
  return 2;
}
