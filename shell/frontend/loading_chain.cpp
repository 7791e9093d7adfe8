#include "shell/frontend/loading_chain.h"

#include "characters/cast_file.h"
#include "characters/character_generation.h"
#include "characters/pose_library.h"
#include "characters/relationships.h"
#include "characters/roster_store.h"
#include "objects/weapon_stock.h"
#include "shell/game.h"
#include "shell/trace.h"

void LoadDefaultChars(Game& g) {
  Trace(g, "Loading characters.");
  g.platform.RequestFile(kCastFile);
}

void CharactersFileArrived(Game& g, bool ok, const std::string& contents, bool userCopy) {
  if (!ok) {
    // Without a cast there is nobody to play or meet, so the loading screen waits and says why.
    Trace(g, "Characters.txt could not be read");
    g.loaderMessage = "Cannot read Characters.txt: reinstall the game to restore it.";
    return;
  }
  if (userCopy && ReadCastText(g, contents) < 1) {
    PassOverUserFile(g, kCastFile);
    return;
  }
  LoadedDefaultChars(g, contents);
}

void LoadedDefaultChars(Game& g, const std::string& contents) {
  const int n = ReadCastText(g, contents);
  if (n < 1) {
    Trace(g, "Characters.txt holds no characters");
    g.loaderMessage = "Characters.txt holds no characters: reinstall the game.";
    return;
  }
  for (int c = 1; c <= n; ++c) ResetCharacter(g, c, 0);
  Trace(g, "Loaded " + std::to_string(n) + " characters.");
  g.loadedDefaultChars = 1;

  // Generated characters copy their moves and looks from the file's characters only.
  g.no_chars = n;
  GenerateCharacter(g, 0, 0);
  for (int c = n + 1; c <= kMaxChars; ++c) GenerateCharacter(g, c, 0);
  g.no_chars = kMaxChars;

  for (int c = 1; c <= kMaxChars; ++c) GenerateRelationships(g, c);
  AssignWeapons(g);
  if (g.optRestore > 0 && g.loadedDeviceChars == 0) LoadDeviceChars(g);
  // The stored roster may name weapons the stock no longer holds, or holders it does not know.
  ReconcileHoldings(g);
  if (g.loadedFrames == 0) LoadFrames(g);
}
