#include "shell/leaving.h"

#include <algorithm>
#include <string>

#include "characters/depth_sort.h"
#include "characters/figure_tables.h"
#include "characters/pose_tables.h"
#include "characters/relocation.h"
#include "characters/roster.h"
#include "objects/scene_objects.h"
#include "players/input/onscreen_controls.h"
#include "players/player_load.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "world/locations.h"
#include "world/offscreen_population.h"

namespace {

constexpr int kYardY = 235;
constexpr int kReleaseEscort = 317;
constexpr int kPopulationChunk = 25;
constexpr int kMenuFrameRate = 15;

bool SavingOnExit(const Game& g) { return g.optSaving == 0; }

// Stops a loop of the scene and forgets its channel.
void StopLoop(Game& g, int& channel) {
  if (channel == 0) return;
  g.platform.StopChannel(channel);
  channel = 0;
}

// Removes a display object and forgets its handle.
void Drop(Game& g, int& handle) {
  RemoveSprite(g, handle);
  handle = 0;
}

// The scene's loops: what follows the user out of the scene keeps playing.
void SettleSounds(Game& g) {
  const bool leavingGame = g.go < 0;
  if (leavingGame || SavingOnExit(g)) {
    if (g.arenaAtmos > 0) StopLoop(g, g.chAtmos);
    StopLoop(g, g.chFire);
  }
  // A wanted user walking through an exit or a tunnel is still wanted on the other side.
  if (leavingGame || g.go == kGoArrestOrRelease || g.gamWarrant <= 0) StopLoop(g, g.chAlarm);
  StopLoop(g, g.chPhone);
  if (leavingGame) {
    const double vol = g.optMusicVol / 100.0;
    if (g.chTheme != 0) ChangeMusicVol(g, vol);
    else PlayTheme(g, 1, 0, vol);
  }
}

// Writes the scene's objects back to their stocks and removes every sprite of the scene.
void PreserveScene(Game& g) {
  const int items = std::min(g.no_items, kMaxItems);
  for (int i = 1; i <= items; ++i) {
    PreserveItem(g, i);
    Drop(g, g.iSprite[i]);
  }
  const int weaps = std::min(g.no_weaps, kMaxWeapons);
  for (int w = 1; w <= weaps; ++w) {
    PreserveWeapon(g, w);
    Drop(g, g.weapSprite[w]);
  }
  for (int& t : g.tunnelSprite) Drop(g, t);
  for (int& s : g.exSprite) Drop(g, s);
  for (int& s : g.spurtSprite) Drop(g, s);
  for (int& s : g.poolSprite) Drop(g, s);

  const int plays = std::min(g.no_plays, kMaxPlayers);
  for (int v = 1; v <= plays; ++v) {
    PreservePlayer(g, v);
    for (int limb = 1; limb <= kNoLimbs; ++limb) Drop(g, g.pLimb[v][limb]);
    Drop(g, g.pShadow[v]);
    Drop(g, g.pLabelSprite[v]);
  }

  Drop(g, g.meterClip);
  Drop(g, g.gSpeech);
  Drop(g, g.gTanoy);
  Drop(g, g.gPortrait);
  Drop(g, g.gPortraitBG);
  RemoveVirtualControls(g);
  for (int& k : g.gKey) Drop(g, k);
  g.no_keys = 0;
  Drop(g, g.gBlackout);
  LoadMenuBoxes(g, 0);

  RemoveWorld(g);
  Drop(g, g.gLighting);
  ClearDepthList(g);
}

// The next screen after a change of scene: straight into it, or by the transit map.
void NextScene(Game& g) {
  if (SavingOnExit(g)) {
    g.screen = kScreenGame;
  } else {
    g.screen = kScreenMap;
    g.newScreen = kScreenGame;
  }
}

bool RosterSlot(const Game& g, int c) { return c >= 1 && c <= std::min(g.no_chars, kMaxChars); }

// Through a tunnel or an exit zone into the place beyond it.
void PassThrough(Game& g) {
  const int u = g.gamChar;
  if (g.go > kGoTunnel) {
    const int end = g.go - kGoTunnel;
    ProduceSound(g, g.sFall, 0, 0, 0.25);
    if (end <= g.tunnelStock && end <= kMaxTunnelEnds) {
      RelocateChar(g, u, g.stock_tunnelLocation[end], g.stock_tunnelX[end], g.stock_tunnelY[end]);
      g.charAnim[u] = kAnimOutOfTunnel;
      g.charAnimFrame[u] = kPoseClimbingOut;
    }
  } else {
    const int door = g.go;
    // A zone the place does not have leaves the user where it stood.
    if (door <= kMaxDoors) {
      ProduceSound(g, g.doorSound[door], 0, 0, 0.5);
      RelocateChar(g, u, g.doorDestination[door], static_cast<int>(g.doorDestinX[door]),
                   static_cast<int>(g.doorDestinY[door]));
      if (g.doorDestinDir[door] != 0) g.charDir[u] = g.doorDestinDir[door] < 0 ? -1 : 1;
    }
  }
  if (SavingOnExit(g)) RelocateChars(g, kPopulationChunk);
  NextScene(g);
}

// After the arrest conversation: what the charge leaves behind, then the court by the map.
void Arrest(Game& g) {
  const int u = g.gamChar;
  if (g.gamWarrant == kCrimeEscaping) g.tunnelStock = 0;
  if (g.gamWarrant == kCrimeMurder) {
    const int victim = g.gamWarrantVariable;
    if (RosterSlot(g, victim) && g.charDead[victim] != 0) RelocateChar(g, victim, 0, 0, 0);
  }
  if (g.gamWarrant == kCrimeSerialMurder) {
    for (int c = 1; c <= std::min(g.no_chars, kMaxChars); ++c) {
      if (g.charDead[c] != 0 && g.charAttacker[c] == u) RelocateChar(g, c, 0, 0, 0);
    }
  }
  g.charDead[u] = 0;
  g.screen = kScreenMap;
  g.newScreen = kScreenCourt;
}

// A served sentence: the user walks out into the yard as a civilian beside the warden.
void Release(Game& g) {
  const int u = g.gamChar;
  ProduceSound(g, g.sDoor, 0, 0, 0.5);
  if (SavingOnExit(g)) RelocateChars(g, kPopulationChunk);
  g.charRole[u] = kRoleCivilian;
  g.gamSentence = 0;
  const bool west = Rnd(g, 0, 1) == 0;
  RelocateChar(g, u, kYard, west ? 160 : 1525, kYardY);
  g.charDir[u] = west ? 1 : -1;
  const int warden = g.negChar;
  if (RosterSlot(g, warden) && warden != u) {
    RelocateChar(g, warden, kYard, west ? 235 : 1450, kYardY);
    g.charDir[warden] = west ? -1 : 1;
    g.charPromo[warden] = kReleaseEscort;
  }
  NextScene(g);
}

// Out of the game to the title by the save screen; a death ends the career.
void ExitGame(Game& g) {
  if (RosterSlot(g, g.gamChar) && g.charDead[g.gamChar] != 0) g.gamActive = 0;
  g.screen = kScreenSave;
  g.newScreen = kScreenTitles;
  g.platform.SetFrameRate(kMenuFrameRate);
}

}  // namespace

// Ends the game scene once `go` is set: the scene goes back into the lasting world and the user
// moves on by the way it left.
void LeaveScene(Game& g) {
  SettleSounds(g);
  PreserveScene(g);
  g.gamCamX = TruncInt(g.camX);
  g.gamCamY = TruncInt(g.camY);
  g.gamOldLocation = g.gamLocation;
  Trace(g, "On leaving gamCamX=" + std::to_string(g.gamCamX) + " gamCamY=" + std::to_string(g.gamCamY));

  if (g.go == kGoArrestOrRelease) {
    if (g.gamWarrant > 0) Arrest(g);
    else Release(g);
  } else if (g.go > 0) {
    PassThrough(g);
  } else {
    ExitGame(g);
  }
  DetachHandler(g);
  Redirect(g);
}
