#include "shell/warrant.h"

#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kMurder = 13, kSerialMurder = 14;
constexpr int kTerrorism = 15, kTrespassing = 16, kDealing = 17, kPublicUrination = 19;
constexpr int kFirstJoke = 30;

}  // namespace

// How grave a crime is when a new one is weighed against the open warrant.
int RankCrime(Game& g, int crime) {
  switch (crime) {
    case kTerrorism: return 11;
    case kTrespassing: return 5;
    case kDealing: return 3;
    case kPublicUrination: return 3;
    default: break;
  }
  // A joke crime weighs whatever the day makes of it.
  if (crime >= kFirstJoke) return Rnd(g, 1, 14);
  return crime;
}

// A crime seen or known: by chance it becomes the open warrant when it outranks it.
void RiskArrest(Game& g, int crime, int variable, int chance) {
  if (crime == kMurder && g.gamWarrant == kMurder) crime = kSerialMurder;
  if (Rnd(g, 0, chance) != 0) return;
  const int rank = RankCrime(g, crime);
  if (rank > RankCrime(g, g.gamWarrant)) {
    g.gamWarrant = crime;
    g.gamWarrantVariable = variable;
    g.gamWarrantAnnounced = 0;
  }
}
