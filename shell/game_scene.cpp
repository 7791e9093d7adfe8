#include "shell/game_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "animation/animation_step.h"
#include "career/missions.h"
#include "characters/depth_sort.h"
#include "conversations/conversations.h"
#include "objects/scene_objects.h"
#include "objects/weapon_stock.h"
#include "players/input/commands.h"
#include "players/input/input_state.h"
#include "players/player_cycle.h"
#include "players/player_load.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/leaving.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "world/camera.h"
#include "world/cells.h"
#include "world/locations.h"
#include "world/tunnels.h"

namespace {


constexpr int kArrestPromo = 310;
constexpr int kWantedNotice = 1, kFatalityNotice = 2, kLunchServed = 3, kWakeUp = 4;
constexpr int kLockDown = 5, kFoodShortage = 6, kNewcomerNotice = 10, kIntruderNotice = 14;

// The pause menu's entries.
constexpr int kResume = 1, kSleep = 2, kExit = 3, kPauseEntries = 3;

constexpr int kPausedFrameRate = 15;
constexpr int kFastFrameRate = 60;
constexpr int kDailyWage = 100;
constexpr double kDeathFadeStep = 0.005;
constexpr double kThemeFadeStep = 0.01;

// Effect pool sizes by the Particle FX option.
struct PoolSizes {
  int explosions, spurts, pools;
};
constexpr PoolSizes kPoolSizes[] = {
    {0, 0, 0},    // "None"
    {6, 0, 0},    // "Explosions"
    {6, 30, 0},   // "+Spurts"
    {6, 30, 10},  // "+Puddles"
};

// Locations 1..12 lie inside the prison walls.
bool PrisonLocation(int location) { return location >= kNorthBlock && location <= kLastPrisonPlace; }

// Whether the scene is inside the prison.
bool InPrison(const Game& g) { return PrisonLocation(g.gamLocation); }

// Whether a roster slot read from the career names a character.

// The role of roster character c, 0 for a slot that names nobody.
int CharRole(const Game& g, int c) { return RosterChar(c) ? g.charRole[c] : 0; }

// The user's player slot, 0 when the scene holds none.
int UserPlayer(const Game& g) {
  return ScenePlayer(g, g.matchPlayer);
}

// Whether the user's player has died.
bool UserDead(const Game& g) {
  const int p = UserPlayer(g);
  return p > 0 && g.pDead[p] > 0;
}

// Whether the user's player is a warden.
bool UserIsWarden(const Game& g) {
  const int p = UserPlayer(g);
  return p > 0 && g.pRole[p] == kRoleWarden;
}

// Whether a conversation is running.
bool PromoRunning(const Game& g) { return g.matchPromo != 0; }

// The frame rate changes only when it differs, so the platform's timer is not restarted.
void SetFrameRate(Game& g, int fps) {
  if (g.platform.FrameRate() != fps) g.platform.SetFrameRate(fps);
}

// Full opacity lasts four times as many frames at the raised frame rate, the same real time.
int HighlightFrames(const Game& g) { return g.gamSpeedUp == 2 ? 60 : 15; }

// Starts a public-address announcement.
void Announce(Game& g, int promo) { TriggerPromo(g, 0, 0, promo); }

// The scene is always where the user's character is; a character out of the world (a damaged
// store) is brought back to the Main Hall rather than building a place that does not exist.
void PlaceScene(Game& g) {
  if (RosterChar(g.gamChar)) g.gamLocation = g.charLocation[g.gamChar];
  if (g.gamLocation < kNorthBlock || g.gamLocation > kLastPlace) {
    g.gamLocation = kMainHall;
    if (RosterChar(g.gamChar)) g.charLocation[g.gamChar] = kMainHall;
  }
}

// The characters present who take part: roster order while the population share lasts, and
// always the user's character and the first warden.
void GatherPlayers(Game& g) {
  g.no_plays = 0;
  int wardens = 0;
  const double share = g.optPopulation / 5.0;
  const int last = std::clamp(g.no_chars, 0, kMaxChars);
  for (int c = 1; c <= last && g.no_plays < kMaxPlayers; ++c) {
    if (g.charLocation[c] != g.gamLocation) continue;
    const bool warden = g.charRole[c] == kRoleWarden;
    if (g.no_plays < share || c == g.gamChar || (warden && wardens == 0)) {
      ++g.no_plays;
      g.pChar[g.no_plays] = c;
      if (warden) ++wardens;
    }
  }
}

// Whether the scene shows key prompts: on desktop or with a pad, one player, prompts on.
bool KeyPromptsWanted(const Game& g) {
  const bool desktopOrPad = g.optDevice <= 1 || g.optGamepad > 0;
  return desktopOrPad && g.optControl > 0 && g.optMultiplayer <= 0 && g.optKeyPrompts > 0;
}

// Sizes the explosion, spurt and puddle pools by the effects option and fills them.
void SizeEffectPools(Game& g) {
  const PoolSizes& sizes = kPoolSizes[std::clamp(g.optFX, 0, 3)];
  g.no_explosions = sizes.explosions;
  g.no_spurts = sizes.spurts;
  g.no_pools = sizes.pools;
  if (g.no_explosions > 0) LoadExplosions(g);
  if (g.no_spurts > 0) LoadSpurts(g);
  if (g.no_pools > 0) LoadPools(g);
}

// Adds the hidden blackout above everything built so far.
void AddBlackout(Game& g) {
  g.gBlackout = AddSprite(g, "Blackout");
  SetScale(g, g.gBlackout, g.resX, g.resY);
  SetVisible(g, g.gBlackout, false);
  if (ValidHandle(g.display, g.gBlackout)) g.display.blend[g.gBlackout] = BlendMode::Multiply;
  g.blackoutAlpha = 0;
}

// Puts a plain pause entry in the menu tables, in design units.
void PlaceEntry(Game& g, int box, double y, const char* title) {
  g.menuType[box] = kMenuButton;
  g.menuX[box] = 300;
  g.menuY[box] = y;
  g.menuTitle[box] = title;
  g.menuVariable[box].clear();
}

// Shows or hides one pause entry; a shown entry stands upright and unlit, above the blackout.
void ShowEntry(Game& g, int i, bool show) {
  const int box = g.menuBox[i];
  g.menuActive[i] = show ? 1 : -1;
  // A click left over from the last time the menu was open must not act on the next opening.
  g.menuClicked[i] = 0;
  SetVisible(g, box, show);
  if (!show || !ValidHandle(g.display, box)) return;
  g.display.rotation[box] = 0;
  SetAlpha(g, ChildPart(g, box, "Highlight"), 0);
  DisplayToFront(g.display, box);
}

// Builds the three pause entries, hidden until the scene pauses.
void LoadPauseMenu(Game& g) {
  PlaceEntry(g, kResume, 145, "Resume");
  PlaceEntry(g, kSleep, 195, "Sleep");
  PlaceEntry(g, kExit, 255, "<<< Exit <<<");
  LoadMenuBoxes(g, kPauseEntries);
  for (int i = 1; i <= kPauseEntries; ++i) ShowEntry(g, i, false);
}

// Shows the blackout at `alpha` above everything, or hides it.
void SetBlackout(Game& g, bool show, double alpha) {
  g.blackoutAlpha = alpha;
  SetVisible(g, g.gBlackout, show);
  SetAlpha(g, g.gBlackout, alpha);
  if (show && ValidHandle(g.display, g.gBlackout)) DisplayToFront(g.display, g.gBlackout);
}

// Whether the blackout is on screen.
bool BlackoutShown(const Game& g) {
  return ValidHandle(g.display, g.gBlackout) && g.display.visible[g.gBlackout];
}

// Opens the pause menu over the half-dark scene.
void Pause(Game& g) {
  g.matchPaused = 1;
  g.foc = 1;
  SetBlackout(g, true, 0.5);
  for (int i = 1; i <= kPauseEntries; ++i) ShowEntry(g, i, true);
  SetFrameRate(g, kPausedFrameRate);
}

// Closes the pause menu and lets the scene run again.
void Unpause(Game& g) {
  g.matchPaused = 0;
  SetBlackout(g, false, 0);
  for (int i = 1; i <= kPauseEntries; ++i) ShowEntry(g, i, false);
  if (g.optFrameRate != kPausedFrameRate) SetFrameRate(g, g.optFrameRate);
}

// Whether the press began on the clock text at the foot of the stage.
bool PressOnClock(const Game& g) {
  const double x = g.screenWidth / 2.0, y = 370 * g.resY;
  return std::abs(g.cMouseSX - x) <= 30 && std::abs(g.cMouseSY - y) <= 20;
}

// Pauses or resumes on the pause key, a tap on the clock or Resume.
void PauseToggle(Game& g) {
  bool request = false;
  if (g.keyP > 0 || g.cPause > 0) {
    request = true;
    g.cPause = 0;
  }
  if (!g.matchPaused && g.cClick > 0 && !(PromoRunning(g) && g.negStage == 1) && PressOnClock(g)) {
    request = true;
  }
  if (g.matchPaused && g.menuActive[kResume] > 0 && g.menuClicked[kResume] != 0) request = true;
  if (!request) return;
  // The user may always come back, but never hide from an arrest or a death.
  if (!g.matchPaused && (g.matchPromo == kArrestPromo || UserDead(g))) return;
  ProduceSound(g, g.sClick, 0, 0, 1);
  g.keytim = 5;
  if (g.matchPaused) {
    Unpause(g);
  } else {
    Pause(g);
  }
}

// An inactive entry answers a click with the refusal sound, once per pause of the input.
void Refuse(Game& g) {
  if (g.keytim != 0) return;
  ProduceSound(g, g.sBlock, 0, 0, 1);
  g.keytim = 10;
}

// One frame of the pause menu: Sleep and Exit, then the widget.
void PauseMenu(Game& g) {
  if (g.optGamepad > 0) NavigateMenu(g);
  const int user = UserPlayer(g);
  const bool idle = user > 0 && g.pAnim[user] == kAnimIdle;
  g.menuActive[kSleep] = idle && !PromoRunning(g) ? 1 : 0;
  g.menuActive[kExit] = g.matchPromo == kArrestPromo ? 0 : 1;
  if (g.menuClicked[kSleep] != 0) {
    if (g.menuActive[kSleep] > 0) {
      ProduceSound(g, g.sProceed, 0, 0, 1);
      Unpause(g);
      g.keytim = 10;
      ChangeAnim(g, user, kAnimLyingDown);
    } else {
      Refuse(g);
    }
  }
  if (g.matchPaused && g.menuClicked[kExit] != 0) {
    if (g.menuActive[kExit] > 0) {
      ProduceSound(g, g.sBack, 0, 0, 1);
      g.go = kGoBack;
      Unpause(g);
      g.keytim = 10;
    } else {
      Refuse(g);
    }
  }
  if (g.matchPaused) MenuCycle(g);
}

// The desktop's exit command leaves for the title, even from the pause menu.
void ExitCommand(Game& g) {
  if (g.optDevice > 1 || g.gotim <= 10 || g.cExit <= 0 || PromoRunning(g)) return;
  ProduceSound(g, g.sBack, 0, 0, 1);
  g.go = kGoBack;
  if (g.matchPaused) Unpause(g);
}

// Sleeping through the night goes faster by the speed-up option.
void SpeedUp(Game& g) {
  g.gamSpeedUp = 0;
  const int user = UserPlayer(g);
  if (!PromoRunning(g) && user > 0 && g.pAnim[user] == kAnimAsleep && g.pAnimTim[user] >= 10) {
    g.gamSpeedUp = g.optSpeedUp;
  }
  SetFrameRate(g, g.gamSpeedUp == 2 ? kFastFrameRate : g.optFrameRate);
}

// The turn of the hour: the buzzer at lock-up and wake-up, and a mission's deadline.
void NewHour(Game& g) {
  ++g.gamHours;
  g.gamMins = 0;
  if ((g.gamHours == g.optBedTime || g.gamHours == g.optWakeTime) && InPrison(g)) {
    ProduceSound(g, g.sBuzzer, 0, 0, 1);
    g.gamClockHighlight = HighlightFrames(g);
  }
  // Hour 24 is midnight of the next day until the day turns below, so a midnight deadline holds.
  if (g.gamMission > 0 && g.gamHours % 24 == g.missionDeadline) {
    EndMission(g, -1);
    g.gamClockHighlight = 15;
  }
}

// The turn of the day, with a warden's daily wage.
void NewDay(Game& g) {
  if (g.gamDay < kMaxDay) ++g.gamDay;
  g.gamHours = 0;
  g.gamDayHighlight = HighlightFrames(g);
  if (UserIsWarden(g)) EarnMoney(g, kDailyWage);
}

// Advances the day clock by one frame.
void DayClock(Game& g) {
  ++g.gamClock;
  const bool minute = g.gamClock >= 15 || (g.gamClock >= 3 && g.gamSpeedUp == 2) || g.gamSpeedUp == 1;
  if (minute) {
    g.gamMins += g.gamSpeedUp == 1 ? 2 : 1;
    g.gamClock = 0;
  }
  if (g.gamMins >= 60) NewHour(g);
  if (g.gamHours >= 24) NewDay(g);
  if (g.gamWarrant == kCrimeEscaping && UserIsWarden(g)) g.gamWarrant = 0;
}

// At most one notice per entry into the prison; the rest wait for a later entry.
void EntryAnnouncements(Game& g) {
  if (g.gamWarrant > 0 && g.gamWarrantAnnounced == 0) Announce(g, kWantedNotice);
  if (!PromoRunning(g) && g.gamFatality > 0) Announce(g, kFatalityNotice);
  if (g.gamIntruder > 0 && !(RosterChar(g.gamIntruder) && PrisonLocation(g.charLocation[g.gamIntruder]))) {
    g.gamIntruder = 0;
  }
  if (!PromoRunning(g) && g.gamIntruder > 0) Announce(g, kIntruderNotice);
  const int role = CharRole(g, g.gamNewcomer);
  if (!PromoRunning(g) && g.gamNewcomer > 0 && role >= 1 && role <= 3) {
    Announce(g, kNewcomerNotice + role);
  }
}

// Lunch: the meal laid out and announced, or now and then a food shortage.
void Lunch(Game& g) {
  g.gamClockHighlight = HighlightFrames(g);
  // In the Cafeteria the meal itself says it all.
  const bool announce = !PromoRunning(g) && g.gamLocation != kCafeteria;
  if (Rnd(g, 0, 9) == 0) {
    if (announce) Announce(g, kFoodShortage);
    return;
  }
  ReplenishConsumables(g);
  LayoutDinner(g);
  if (!announce) return;
  if (Rnd(g, 0, 1) == 0 || g.gamDay <= 2) {
    Announce(g, kLunchServed);
  } else {
    ProduceSound(g, g.sAnnounce, 0, 0, 1);
  }
}

// Writes `text` into `cache` only when it differs, so an unchanged text costs no allocation.
const std::string& Cached(std::string& cache, const char* text) {
  if (std::strcmp(cache.c_str(), text) != 0) cache.assign(text);
  return cache;
}

// Draws the clock and the day at the foot of the stage.
void ClockAndDay(Game& g) {
  const int inset = g.optTV > 0 ? -20 : -g.buttonIndent;
  const int x = g.screenWidth / 2;
  char text[48];
  std::snprintf(text, sizeof text, "%d:%02d", g.gamHours, g.gamMins);
  DisplayText(g, g.menuTextCount + 1, Cached(g.sceneClockText, text), x, TruncInt((364 + inset) * g.resY),
              1, fontDigital, 32, 1, 0xFF0000, 0x000000, g.gamClockHighlight > 0 ? 100 : 50);
  if (g.gamClockHighlight > 0) --g.gamClockHighlight;

  const bool serving = CharRole(g, g.gamChar) == kRoleInmate && g.gamDay <= g.gamSentence;
  if (serving) {
    std::snprintf(text, sizeof text, "Day %d / %d", g.gamDay, g.gamSentence);
  } else {
    std::snprintf(text, sizeof text, "Day %d", g.gamDay);
  }
  // The half-lit day text reads on a pale floor only over a solid outline.
  DisplayText(g, g.menuTextCount + 2, Cached(g.sceneDayText, text), x, TruncInt((387 + inset) * g.resY),
              1, fontComic, 14, 1, 0xFFFFFF, 0x000000, g.gamDayHighlight > 0 ? 100 : 50, 100);
  if (g.gamDayHighlight > 0) --g.gamDayHighlight;
}

// Draws the message over the user's player, rising and fading.
void RisingMessage(Game& g) {
  if (g.optStatReports <= 0 || g.messAlpha <= 0) return;
  DisplayText(g, g.menuTextCount + 3, g.messText, TruncInt(g.messX + g.camX), TruncInt(g.messY + g.camY), 1,
              fontComic, 16, 1, g.messColour, 0x000000, g.messAlpha);
  g.messAlpha = std::max(0, g.messAlpha - 2);
  g.messY -= 2;
}

// Darkens the stage over 200 frames once the user has died, then leaves the scene.
void DeathFade(Game& g) {
  if (!UserDead(g)) {
    if (BlackoutShown(g)) SetBlackout(g, false, 0);
    return;
  }
  const double from = BlackoutShown(g) ? g.blackoutAlpha : 0;
  const double alpha = std::min(1.0, from + kDeathFadeStep);
  SetBlackout(g, true, alpha);
  if (alpha >= 1) g.go = kGoBack;
}

// Fades the title theme out over the scene's first frames.
void ThemeFade(Game& g) {
  if (g.chThemePlaying <= 0) return;
  const double vol = std::max(0.0, g.chThemeVol - kThemeFadeStep);
  ChangeMusicVol(g, vol);
  if (vol <= 0) {
    g.platform.StopChannel(g.chTheme);
    g.chTheme = 0;
    g.chThemePlaying = 0;
  }
}

// One step of the running scene, every subsystem in its turn.
void RunningScene(Game& g) {
  ResetText(g);
  if (g.sceneKeyPrompts > 0 && g.optKeyPrompts > 0) DisplayKeyPrompts(g);
  SpeedUp(g);
  DayClock(g);
  ScheduledEvents(g);
  ManageCamera(g);
  if (g.optLighting > 0) ManageLighting(g);
  if (g.no_cells > 0) ManageCells(g);
  if (g.no_cages > 0) CageCycle(g);
  ManageAtmos(g);
  FindGestures(g);
  PlayerCycle(g, 0);
  if (g.no_items > 0) ItemCycle(g);
  if (g.no_weaps > 0) WeaponCycle(g);
  if (g.no_tunnels > 0) TunnelCycle(g);
  if (g.no_explosions > 0) ExplosionCycle(g);
  if (g.no_spurts > 0) SpurtCycle(g);
  if (g.no_pools > 0) PoolCycle(g);
  if (g.optDisplays > 1) {
    g.meterFoc = g.matchPlayer;
    UpdateHealthMeter(g, g.meterFoc);
  }
  if (g.optDisplays > 0) ClockAndDay(g);
  RisingMessage(g);
  ManagePromos(g);
  DepthSorting(g);
  DeathFade(g);
  ThemeFade(g);
}

}  // namespace

// The prison day's announcements and the meal, by the clock and the scene's free frames.
void ScheduledEvents(Game& g) {
  if (!InPrison(g)) return;
  if (g.gotim == 20 && !PromoRunning(g)) EntryAnnouncements(g);
  if (g.gamMins != 0 || g.gamClock != 0) return;
  if (!PromoRunning(g) && CharRole(g, g.gamChar) == kRoleInmate) {
    const int draw = Rnd(g, 0, 2);
    if (g.gamHours == g.optWakeTime && (draw == 0 || g.gamDay <= 2)) Announce(g, kWakeUp);
    if (g.gamHours == g.optBedTime && (draw == 0 || g.gamDay <= 1)) Announce(g, kLockDown);
  }
  if (g.gamHours == g.optLunchTime) Lunch(g);
}

// Builds the scene where the user's character stands, settles it and attaches its frame.
void OpenGameScreen(Game& g) {
  ScreenPrologue(g, kScreenGame);
  if (g.optFrameRate != kPausedFrameRate) g.platform.SetFrameRate(g.optFrameRate);
  ClearDepthList(g);
  g.matchPaused = 0;
  g.matchPromo = 0;
  g.messAlpha = 0;
  PlaceScene(g);
  LoadWorld(g);
  if (g.optLighting > 0) LoadLighting(g);
  // Without on-screen buttons nothing raises the clock.
  g.buttonIndent = 0;
  if (g.optControl == 1 && g.optDevice >= 2 && g.optGamepad <= 0) LoadVirtualControls(g);

  GatherPlayers(g);
  g.camFoc = 1;
  g.camTempFoc = 0;
  g.camTempTim = 0;
  // The last scene's user slot must not survive into a scene that loads none.
  g.matchPlayer = 0;
  for (int slot = 0; slot <= g.no_plays; ++slot) LoadPlayer(g, slot);
  if (g.matchPlayer > 0) g.camFoc = g.matchPlayer;
  AssignControls(g);
  g.keyMessageTim = 0;
  g.sceneKeyPrompts = 0;
  if (KeyPromptsWanted(g)) {
    LoadKeyPrompts(g);
    g.sceneKeyPrompts = 1;
  }

  LoadItems(g);
  LoadWeapons(g);
  RestoreItemInteraction(g);
  g.tunnelGo = 0;
  LoadTunnels(g);
  SizeEffectPools(g);
  if (g.optDisplays > 1) {
    const int inset = g.optTV > 0 ? 15 : 0;
    LoadHealthMeter(g, g.matchPlayer, 30 + inset, 30 + inset);
  }
  LoadSpeechBubble(g);
  g.arenaAtmos = g.mapAtmos[g.gamLocation];
  LoadAtmos(g, g.arenaAtmos);

  // Everything is posed and sorted before the first frame shows.
  ItemCycle(g);
  WeaponCycle(g);
  PlayerCycle(g, -1);
  DepthSorting(g);

  AddBlackout(g);
  LoadPauseMenu(g);
  LoadTextFields(g, g.menuTextCount + 10);
  g.foc = 1;
  g.oldFoc = 1;
  AttachHandler(g, GameScreen);
}

// One frame of the game scene.
void GameScreen(Game& g) {
  if (g.screenPaused == 1) return;
  if (g.keytim > 0) --g.keytim;
  if (g.gotim > 10 && g.keytim <= 0) PauseToggle(g);
  if (g.matchPaused) PauseMenu(g);
  ExitCommand(g);
  if (!g.matchPaused) RunningScene(g);
  if (!g.matchPaused && !PromoRunning(g)) ++g.gotim;
  if (g.cClick < 0) g.cClick = 0;
  if (g.go != kGoNone) LeaveScene(g);
}

// Lets the dispatcher open the game scene.
void RegisterGameScreens(Game& g) { RegisterScreen(g, kScreenGame, OpenGameScreen); }
