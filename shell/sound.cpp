/*
 * Turns game events into platform sound calls, with sounds held by name and running loops by
 * channel handle on the game object. LoadSounds must come first, since the other functions pick
 * from the tables it fills. One-shots pass through ProduceSound, which lowers their volume by
 * distance or by the blackout overlay; voices and footsteps only choose a name and a place for it.
 * PlayTheme and LoadAtmos open the loops, and ManageAtmos then sets the ambience, fire and phone
 * volumes frame by frame. StopSounds keeps the theme and ambience numbers, from which
 * RestoreSounds starts the loops again.
 */
#include "shell/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/trace.h"

namespace {

constexpr int kForever = 99999;  // loops of an ambience or a scene loop: it plays until stopped
constexpr int kThemeLoops = 999;
constexpr int kRobotFoot = 33;  // the right-foot graphic of the robot uniform
constexpr double kAtmosStep = 0.0025;

// Names entries 1..n of a numbered sound family: "Step01", "Step02", ...
template <size_t N>
void NameFamily(std::array<Sound, N>& family, const char* stem, int n) {
  // Entry 0 stays empty so that an index equals the number in the asset name. The second bound
  // keeps a count too large for the table from writing past its end.
  for (int i = 1; i <= n && i < static_cast<int>(N); ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", i);
    family[i] = std::string(stem) + number;
  }
}

// The blackout overlay's opacity while it shows on the game screen, -1 while it does not.
double BlackoutOpacity(const Game& g) {
  // -1 differs from an opacity of 0, which is a showing overlay and would still replace the fading
  // by distance in ProduceSound.
  if (g.screen != kScreenGame) return -1;
  const int h = g.gBlackout;
  if (!ValidHandle(g.display, h) || !g.display.visible[h]) return -1;
  return g.display.alpha[h];
}

// Starts a loop on a fresh channel; a sound the table lacks gets no channel.
int StartLoop(Game& g, const Sound& sound, double vol) {
  if (sound.empty()) return 0;
  return g.platform.PlayChannel(sound, 0, kForever, vol);
}

// Women, and anyone aged 16 or under, speak with the higher voice set.
bool HigherVoice(const Game& g, int player) {
  const int c = g.pChar[player];
  return g.charGender[c] == 1 || g.charAge[c] <= 16;
}

// Whether the user hears this player's steps in full: a human, someone a human attends to, or
// the one the user's player attends to.
bool AudibleStepper(const Game& g, int player) {
  if (g.pControl[player] > 0) return true;
  const int foc = g.pFoc[player];
  if (ScenePlayer(g, foc) && g.pControl[foc] > 0) return true;
  return g.matchPlayer > 0 && g.pFoc[g.matchPlayer] == player;
}

}  // namespace

// Handles are set to 0 without stopping their channels, so this belongs before the first loop is
// opened.
void LoadSounds(Game& g) {
  g.chTheme = 0;
  g.chThemePlaying = 0;
  g.chThemePause = 0;
  g.chThemeVol = 1;
  g.chThemeTarget = 1;
  g.chAtmos = g.chFire = g.chPhone = g.chAlarm = 0;
  g.arenaAtmos = 1;
  g.atmosVol = 0.1;
  g.atmosTarget = 0.5;
  g.arenaFire = 0;
  g.phoneVol = 0;

  g.sTheme[1] = "ThemeSong";
  g.sClick = "ClickSound";
  g.sBrowse = "BrowseSound";
  g.sProceed = "ProceedSound";
  g.sBack = "BackSound";
  g.sBlock = "BlockSound";
  g.sCash = "CashSound";
  g.sSignature = "SignatureSound";
  g.sThud = "ThudSound";
  g.sFall = "FallSound";
  g.sHardFall = "HardFall";
  g.sSwing = "SwingSound";
  NameFamily(g.sStep, "Step", 8);
  NameFamily(g.sHighImpact, "HighImpact", 5);
  NameFamily(g.sLowImpact, "LowImpact", 5);
  NameFamily(g.sPain, "Pain", 5);
  NameFamily(g.sAgony, "Agony", 3);
  NameFamily(g.sDeath, "Death", 3);
  g.sChoke = "ChokeSound";
  g.sRelief = "ReliefSound";
  g.sCry = "CrySound";
  NameFamily(g.sFemPain, "FemPain", 5);
  NameFamily(g.sFemAgony, "FemAgony", 3);
  NameFamily(g.sFemDeath, "FemDeath", 3);
  g.sFemChoke = "FemChoke";
  g.sFemRelief = "FemRelief";
  g.sFemCry = "FemCry";
  g.sSnore = "SnoreSound";
  g.sBleed = "BleedSound";
  g.sBend = "BendSound";
  g.sItem = "ItemSound";
  g.sCageSmash = "SmashCage";
  g.sCageStep = "MetalImpact";
  g.sSplash = "SplashSound";
  g.sGlass = "SmashGlass";
  g.sEngine = "EngineSound";
  g.sWheels = "WheelSound";
  g.sGunshot = "GunShot";
  g.sReload = "ReloadSound";
  NameFamily(g.sGuitar, "GuitarNote", 3);
  g.sEat = "EatSound";
  g.sSip = "SipSound";
  g.sGulp = "GulpSound";
  g.sNet = "NetSound";
  g.sFireLoop = "FireLoop";
  g.sIgnite = "IgniteSound";
  g.sExpire = "ExpireSound";
  g.sExplode = "ExplodeSound";
  g.sDoor = "DoorSound";
  g.sCellDoor = "CellDoorSound";
  g.sBuzzer = "BuzzerSound";
  g.sAnnounce = "AnnounceSound";
  g.sCheer = "CheerSound";
  g.sJeer = "JeerSound";
  g.sScurry = "ScurrySound";
  g.sAlarm = "AlarmLoop";
  g.sPhone = "PhoneLoop";
  g.sAtmos[1] = "QuietAtmos";
  g.sAtmos[2] = "CityAtmos";
  g.sAtmos[3] = "BeachAtmos";
  g.sAtmos[4] = "HallAtmos";
  g.sAtmos[5] = "CafeAtmos";
  g.sAtmos[6] = "BathAtmos";
}

void ProduceSound(Game& g, const Sound& sound, double soundX, double soundY, double vol) {
  if (sound.empty()) return;
  double factor = 0;
  if (soundX != 0 || soundY != 0) {
    const double centreX = g.screenWidth / 2.0 - g.camX;
    const double centreY = g.screenHeight / 2.0 - g.camY;
    // A quarter of the stage on each side of the centre is free of fading: dx and dy are negative
    // there, and the clamp below makes that full volume.
    const double dx = std::fabs(centreX - soundX) - g.screenWidth / 4.0;
    const double dy = std::fabs(centreY - soundY) - g.screenHeight / 4.0;
    // A place no wider (or no taller) than the stage has nowhere to fade on that axis.
    const double across = g.arenaWidth - g.screenWidth;
    const double down = g.arenaHeight - g.screenHeight / 2.0;
    // Only the axis with the greater excess counts. With the view centred on 1800, a 1200-wide
    // stage and a 3600-wide place, a sound at x 2700 gives (900 - 300) / 2400 = 0.25, so a volume
    // of 0.8 becomes 0.6.
    if (dx >= dy) {
      factor = across > 0 ? dx / across : 0;
    } else {
      factor = down > 0 ? dy / down : 0;
    }
    factor = std::clamp(factor, 0.0, 1.0);
    // Once gotim has left 0, a showing overlay replaces the distance factor outright, so near and
    // far sounds dim alike.
    if (g.gotim > 0) {
      const double blackout = BlackoutOpacity(g);
      if (blackout >= 0) factor = std::clamp(blackout, 0.0, 1.0);
    }
  }
  g.platform.PlaySound(sound, vol * (1 - factor));
}

void PlayTheme(Game& g, int theme, int startTim, double vol) {
  Trace(g, "Playing theme #" + std::to_string(theme));
  // The old channel stops before a new one opens, so themes never overlap. Zeroing the handle
  // makes ChangeMusicVol store the volume only, when no new channel opens.
  g.platform.StopChannel(g.chTheme);
  g.chTheme = 0;
  if (theme > 0) {
    // A theme number beyond the table is remembered but has nothing to play.
    if (theme < static_cast<int>(g.sTheme.size()) && !g.sTheme[theme].empty()) {
      g.chTheme = g.platform.PlayChannel(g.sTheme[theme], startTim, kThemeLoops, vol);
    }
    ChangeMusicVol(g, vol);
  }
  g.chThemePlaying = theme;
}

void ChangeMusicVol(Game& g, double vol) {
  g.chThemeVol = vol;
  if (g.chTheme != 0) g.platform.SetChannelVolume(g.chTheme, vol);
}

void PainSound(Game& g, int player, double vol) {
  if (g.pDead[player] != 0) return;
  // Rnd gives the end values half as often as the inner ones, so cries 1 and 5 each come about one
  // time in eight.
  const int cry = Rnd(g, 1, 5);
  const Sound& s = HigherVoice(g, player) ? g.sFemPain[cry] : g.sPain[cry];
  ProduceSound(g, s, g.pX[player], g.pY[player], vol);
}

void ChokeVoice(Game& g, int player, double vol) {
  if (g.pDead[player] != 0) return;
  ProduceSound(g, HigherVoice(g, player) ? g.sFemChoke : g.sChoke, g.pX[player], g.pY[player], vol);
}

void ReliefVoice(Game& g, int player, double vol) {
  if (g.pDead[player] != 0) return;
  ProduceSound(g, HigherVoice(g, player) ? g.sFemRelief : g.sRelief, g.pX[player], g.pY[player], vol);
}

void AgonyVoice(Game& g, int player, int style, double vol) {
  if (g.pDead[player] != 0) return;
  const int s = std::clamp(style, 1, 3);
  ProduceSound(g, HigherVoice(g, player) ? g.sFemAgony[s] : g.sAgony[s], g.pX[player], g.pY[player], vol);
}

void StepSound(Game& g, int player, double vol) {
  const double x = g.pX[player], y = g.pY[player];
  // Furniture underfoot replaces the shoe sound and returns before the thinning out, so even a
  // bystander is heard here at the `vol` given.
  if (g.pPlatform[player] > 100) {
    ProduceSound(g, g.sItem, x, y, vol);
    return;
  }
  // The pair starts at 3 or 5, or at 7 for the robot foot; the rounded draw further down adds 0 or
  // 1, giving Step03 to Step08.
  int base = 3 + 2 * Rnd(g, 0, 1);
  const int costume = std::clamp(g.pCostume[player], 0, 3);
  if (g.charLimb[g.pChar[player]][costume][5] == kRobotFoot) base = 7;
  vol = std::max(vol, 0.1);
  if (AudibleStepper(g, player)) {
    ProduceSound(g, g.sStep[base + static_cast<int>(Round(g.rng.Next()))], x, y, vol);
    if (g.pAnim[player] < 200 && HeldType(g, player) == kWeapCrutch && Rnd(g, 0, 1) == 0) {
      ProduceSound(g, g.weapSound[kWeapCrutch], x, y, g.rng.Next() / 6);
    }
    return;
  }
  vol /= 2;
  // One slot is drawn from the whole scene, so a bigger crowd does not make more noise. Among 4
  // players, slot 2 is heard one time in 3 and slot 1, an end of the range, one in 6.
  if (Rnd(g, 1, g.no_plays) == player) {
    ProduceSound(g, g.sStep[base + static_cast<int>(Round(g.rng.Next()))], x, y, vol);
  }
}

void LoadAtmos(Game& g, int atmos) {
  // An ambience number beyond the table starts nothing, as a missing sound would.
  if (atmos > 0 && atmos < static_cast<int>(g.sAtmos.size())) {
    g.arenaAtmos = atmos;
    g.platform.StopChannel(g.chAtmos);
    if (g.screen == kScreenCourt) {
      g.atmosVol = g.atmosTarget = 0.25;
    } else {
      // The loop opens silent and ManageAtmos raises it step by step to a random level; the court
      // instead holds one fixed level, its volume and target being equal.
      g.atmosVol = 0;
      g.atmosTarget = g.rng.Next();
    }
    g.chAtmos = StartLoop(g, g.sAtmos[atmos], g.atmosVol);
  }
  if (g.screen != kScreenGame) return;
  g.arenaFire = 0;
  g.platform.StopChannel(g.chFire);
  g.chFire = StartLoop(g, g.sFireLoop, 0);
  // Outside the prison the alarm is stopped. Inside, an open alarm channel is kept, so it sounds
  // on unbroken from scene to scene while the other loops restart.
  if (g.gamLocation > kLastPrisonPlace) {
    g.platform.StopChannel(g.chAlarm);
    g.chAlarm = 0;
  } else if (g.gamWarrant > 0 && g.chAlarm == 0) {
    g.chAlarm = StartLoop(g, g.sAlarm, 1);
  }
  g.phoneVol = 0;
  g.platform.StopChannel(g.chPhone);
  g.chPhone = StartLoop(g, g.sPhone, 0);
}

void ManageAtmos(Game& g) {
  if (g.arenaAtmos > 0) {
    if (g.rng.Below(500) < 2) g.atmosTarget = g.rng.Next();
    const bool night = g.gamHours >= g.optBedTime || g.gamHours < g.optWakeTime;
    // The night-time cafeteria is empty: its chatter stays low.
    if (night && g.gamLocation == kCafeteria && g.atmosTarget > 0.1) g.atmosTarget = 0.1;
    // The second test sees what the first one changed. Near the target a step up can overshoot and
    // be taken back in the same frame, so the volume rests within one step of the target, not
    // exactly on it.
    if (g.atmosVol < g.atmosTarget) g.atmosVol += kAtmosStep;
    if (g.atmosVol > g.atmosTarget) g.atmosVol -= kAtmosStep;
    const double blackout = BlackoutOpacity(g);
    // The limit is written into atmosVol itself, so once the overlay goes the ambience climbs back
    // by steps instead of jumping.
    if (blackout >= 0) g.atmosVol = std::min(g.atmosVol, 1 - blackout);
    g.platform.SetChannelVolume(g.chAtmos, g.atmosVol);
  }
  g.platform.SetChannelVolume(g.chFire, std::min(g.arenaFire, 1.0));
  // Gathering restarts from 0, so a fire must add its loudness again before each call or its loop
  // falls silent.
  g.arenaFire = 0;
  g.platform.SetChannelVolume(g.chPhone, std::min(g.phoneVol, 1.0));
  g.phoneVol = 0;
}

void StopSounds(Game& g) {
  g.platform.StopAllSounds();
  // The alarm is forgotten so that the return can start it again; the music is silent now.
  g.chAlarm = 0;
  g.chTheme = 0;
}

void RestoreSounds(Game& g) {
  if (g.chThemePlaying > 0) PlayTheme(g, g.chThemePlaying, 0, g.chThemeVol);
  if (g.screen == kScreenGame) LoadAtmos(g, g.arenaAtmos);
}

void Pop(Game&, int, int, double) {}
