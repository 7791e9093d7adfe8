/*
 * Builds the cast and frame files in a throwaway game, starts the real game on a platform that
 * holds them, then drives it by menu box or key. The helpers pass time through RunFrames, so a
 * press comes with its frames.
 */
#include "platform/headless/started_game.h"

#include <algorithm>
#include <memory>

#include "characters/cast_file.h"
#include "characters/character_generation.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "shell/art/map_art.h"
#include "shell/frame.h"
#include "shell/frontend/map_screen.h"
#include "shell/game.h"
#include "shell/location_table.h"
#include "shell/screens.h"

void WriteStartedGameFiles(HeadlessPlatform& p) {
  HeadlessPlatform scratchPlatform;
  auto scratch = std::make_unique<Game>(scratchPlatform);
  Game& s = *scratch;
  // Fixed, so the cast does not vary with the seed StartToTitles is given.
  s.rng.Seed(77);
  LoadLocations(s);
  LoadNames(s);
  LoadLimbs(s);
  ResetRoster(s);
  for (int c = 1; c <= kFileCast; ++c) {
    // Counts the characters already made, but at least 1: c = 1 and c = 2 both give 1, c = 12
    // gives 11.
    s.no_chars = std::max(1, c - 1);
    GenerateCharacter(s, c, 0);
  }
  s.no_chars = kMaxChars;
  SizeFrames(s, kStartFrames);
  p.files[kCastFile] = CastText(s, kFileCast);
  p.files["Frames.txt"] = FramesText(s);
}

bool StartToTitles(Game& g, HeadlessPlatform& p, unsigned long seed) {
  p.stage.stageWidth = 1200;
  p.stage.stageHeight = 800;
  WriteStartedGameFiles(p);
  StartGame(g, seed);
  RegisterMapArt(g.assets);
  RegisterShellScreens(g);
  RunFrames(g, 34);
  return g.screen == kScreenTitles;
}

bool PressMenuBox(Game& g, const std::string& title) {
  for (int b = 1; b <= g.no_boxes; ++b) {
    if (g.menuTitle[b] != title) continue;
    // After 100 frames the press goes in regardless, so true means only that the box was found.
    for (int wait = 0; wait < 100 && (g.keytim > 0 || g.gotim < 5); ++wait) RunFrames(g, 1);
    g.menuClicked[b] = 1;
    RunFrames(g, 1);
    return true;
  }
  return false;
}

void TapKey(Game& g, HeadlessPlatform& p, int key) {
  p.PressKey(key);
  RunFrames(g, 2);
  p.ReleaseKey(key);
  RunFrames(g, 10);
}
