// The tests that keep an outfit plausible for its wearer: what a role's clothes may hold, what
// suits a man or a woman, what a minor may wear, and whether each garment fits the one it hangs
// from. Each reads the value already stored in the slot asked about and answers 1 (allowed) or 0.
#pragma once

#include <functional>

struct Game;

constexpr int kAdultAge = 19;  // from this age on, the minor's rules no longer apply
// Draws a generation loop makes before it draws among the candidates that pass instead: enough
// that a loop with a single passing candidate in 60 almost never gets there.
constexpr int kDrawBound = 1000;
// Draws a search for a roster character to copy makes before it gives up.
constexpr int kIdolDraws = 5000;

// Whether the slot's value belongs in costume `coz` of its role (inmate clothes, warden uniform).
int RoleCompatible(Game& g, int chr, int coz, int slot);
// Whether the slot's value suits the wearer's gender.
int GenderCompatible(Game& g, int chr, int coz, int slot);
// Whether the slot's value suits the wearer's age.
int AgeCompatible(Game& g, int chr, int coz, int slot);
// Whether the garment in `slot` fits the garment it hangs from; logs each refusal.
int CostumeCompatible(Game& g, int chr, int coz, int slot);
// The same fit test without the log line, for checks that try many graphics in a row.
int CostumeFits(const Game& g, int chr, int coz, int slot);
// 1 when costume `coz` passes every test that costume generation puts its pieces to: the body by
// role, gender and age; the hips and the right arm by role and fit; the right leg by role, fit
// and gender.
int CostumePasses(Game& g, int chr, int coz);
// Draws evenly among the values lo..hi that `eligible` passes, or gives `fallback` when none
// does: the way out of a draw loop whose candidates keep being refused.
int DrawEligible(Game& g, int lo, int hi, int fallback, const std::function<bool(int)>& eligible);
