#include "career/warrant.h"

#include "shell/game.h"
#include "shell/helpers.h"

// How grave a crime is when a new one is weighed against the open warrant.
int RankCrime(Game& g, int crime) {
  switch (crime) {
    case kCrimeTerrorism: return 11;
    case kCrimeTrespassing: return 5;
    case kCrimeDealing: return 3;
    case kCrimePublicUrination: return 3;
    default: break;
  }
  // A joke crime weighs whatever the day makes of it.
  if (crime >= kFirstJokeCrime) return Rnd(g, 1, 14);
  return crime;
}

// A crime seen or known: by chance it becomes the open warrant when it outranks it.
// A murder while wanted for the murder of someone else is serial murder; the same body seen again,
// by this witness or another, is still the one killing.
void RiskArrest(Game& g, int crime, int variable, int chance) {
  if (crime == kCrimeMurder && g.gamWarrant == kCrimeMurder && variable != g.gamWarrantVariable) {
    crime = kCrimeSerialMurder;
  }
  if (Rnd(g, 0, chance) != 0) return;
  const int rank = RankCrime(g, crime);
  if (rank > RankCrime(g, g.gamWarrant)) {
    g.gamWarrant = crime;
    g.gamWarrantVariable = variable;
    g.gamWarrantAnnounced = 0;
  }
}
