/*
 * Brings the game object from nothing to the loading screen. StartUp fixes the device constants
 * first, measures the stage next, and then derives the option defaults from both, so these steps
 * cannot trade places. Stored options and progress are laid over the defaults afterwards, and a
 * key absent from a store leaves its default standing. The tables, the object stocks and the
 * screen registrations follow, with the loading screen opened last.
 */
#include "shell/startup.h"

#include "career/court_screen.h"
#include "editor/character_editor.h"
#include "editor/pose_editor.h"
#include "shell/game_scene.h"

#include <algorithm>

#include "animation/stance_tables.h"
#include "animation/taunt_tables.h"
#include "characters/crime_words.h"
#include "characters/depth_sort.h"
#include "characters/gang_looks.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "grapple/ground_move_tables.h"
#include "grapple/move_catalogue.h"
#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "players/input/gamepads.h"
#include "shell/frontend/controls_screen.h"
#include "shell/frontend/loader_screen.h"
#include "shell/frontend/loading_chain.h"
#include "shell/frontend/map_screen.h"
#include "shell/frontend/menu.h"
#include "shell/frontend/online_file.h"
#include "shell/frontend/options_screen.h"
#include "shell/frontend/title_screen.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/frontend/loading_chain.h"
#include "shell/location_table.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/stores.h"
#include "shell/text.h"
#include "shell/trace.h"
#include "strikes/attack_tables.h"
#include "world/cells.h"
#include "world/tunnel_stock.h"

// Runs before SetScreenState and SetOptionDefaults, since both branch on the optDevice set here.
void SetBuildConstants(Game& g, int kind) {
  g.optDevice = kind;
  g.optMac = 0;
  g.optRestore = 1;
  g.optLoad = 2;
  if (kind >= 2) {
    g.optLoad = 2;
    g.optRestore = 1;
    g.optMac = 0;
  }
  g.optControl = 1;
  g.optTV = 0;
  g.optGamepad = -1;
  g.optMultiplayer = 0;
  g.optTextInput = 1;
  // Kind 5 alone leaves the values above: the pad goes from -1 to 1 and text input from 1 to 2.
  // Kind 3, for example, keeps -1 and 1.
  if (kind == 5) {
    g.optTV = 1;
    g.optGamepad = 1;
    g.optMultiplayer = 0;
    g.optTextInput = 2;
  }
}

void SetScreenState(Game& g) {
  const StageInfo s = g.platform.Stage();
  g.screenWidth = s.stageWidth;
  g.screenHeight = s.stageHeight;
  // Layout is measured in units of a 600 by 400 design, so a 1200 by 800 stage gives 2 on both
  // axes. The two factors are independent: 1200 by 400 would give 2 and 1.
  g.resX = g.screenWidth / 600.0;
  g.resY = g.screenHeight / 400.0;
  g.screenLowRes = StageRect{0, 0, g.screenWidth, g.screenHeight};
  if (g.optDevice <= 1) g.platform.HideContextMenu();
  g.screenDeviceWidth = s.screenWidth;
  g.screenDeviceHeight = s.screenHeight;
  // The width is the longer side.
  if (g.screenDeviceHeight >= g.screenDeviceWidth) std::swap(g.screenDeviceWidth, g.screenDeviceHeight);
  // This is the length of the longer side, not the diagonal: 1920 at 96 dpi gives 20. An unknown
  // dpi gives 0, which avoids the division and also keeps the small-button rule in
  // SetOptionDefaults from applying.
  g.screenSize = s.dpi > 0 ? g.screenDeviceWidth / s.dpi : 0;
}

void SetOptionDefaults(Game& g) {
  g.optOffsetY = 40;
  g.optMoveSpeed = 90;
  g.optLieTim = 150;
  g.optCrawlTim = 50;
  g.optHealthTim = 1000;
  g.optBedTime = 22;
  g.optWakeTime = 7;
  g.optLunchTime = 13;
  g.optPain = 1.5;
  g.optSound = 1;
  g.optGore = 1;
  g.optOutline = 1;
  g.optStatReports = 1;
  g.optTutorials = 1;

  g.optFrameRate = 20;
  g.optSpeedUp = 1;
  g.optSaving = 1;
  g.optMusicVol = 80;
  g.optPopulation = 100;
  g.optUniforms = 0;
  g.optDisplays = 2;
  g.optLighting = 1;
  g.optShadows = 1;
  g.optFX = 3;

  // The cast keeps the fraction: 1200 by 800 must come out as exactly 1.5, as both limits below
  // are set there. A stage without height gives 0 instead of dividing by zero.
  const double aspect = g.screenHeight > 0 ? static_cast<double>(g.screenWidth) / g.screenHeight : 0;
  g.optButtonSize = 1;
  // Both conditions must hold. A 1000 by 800 stage (1.25) on a screen 7.8 inches long gets 0.9,
  // while the same stage on 4.5 inches keeps 1. LoadOptions may still replace the result with a
  // stored size.
  if (aspect < 1.5 && g.screenSize >= 5) g.optButtonSize = 0.9;
  g.optKeyPrompts = 0;
  if (g.optDevice <= 1) g.optKeyPrompts = 1;
  g.optQuality = -1;
  // Only kind 3 on a stage of 1.5 or wider gets 0; the other cases stay at -1. The quality is not
  // among the stored options, so LoadOptions leaves this choice alone.
  if (g.optDevice == 3 && aspect >= 1.5) g.optQuality = 0;
  g.platform.SetRenderQuality(g.optQuality);
}

void SetGameStateDefaults(Game& g) {
  g.gamActive = 0;
  // LoadProgress keeps this draw as its fallback when the stored character number is off the
  // roster, so it has to be made before the career is read.
  g.gamChar = Rnd(g, 1, 100);
  g.gamLocation = kMainHall;
  g.gamOldLocation = 0;
  g.gamCamX = g.gamCamY = 0;
  g.gamClock = g.gamMins = g.gamHours = 0;
  g.gamDay = 1;
  g.gamClockHighlight = g.gamDayHighlight = 0;
  g.gamSentence = g.gamNewSentence = 0;
  g.gamBank = 10000;
  g.no_rights = kMaxRights;
  g.gamRights.fill(0);
  g.gamWarrant = g.gamWarrantVariable = g.gamWarrantAnnounced = 0;
  g.gamFatality = g.gamIntruder = 0;
  g.gamNewcomer = g.gamNewcomerTopic = 0;
  g.gamMission = 0;
  g.missionClient = g.missionTarget = g.missionProp = 0;
  g.missionDeadline = g.missionReward = g.missionContext = g.missionFinished = 0;
  g.gamPhonePromo = 0;
  g.optTutorials = 1;
  g.gamTutorial.fill(0);
  g.gamSpeedUp = 0;
  g.matchPaused = 0;
}

void StartUp(Game& g) {
  // Build constants, load flags, the screen model and the screen state.
  SetBuildConstants(g, kBuildDeviceKind);
  g.loadedDefaultChars = g.loadedDeviceChars = g.loadedFrames = 0;
  g.gamVersion = 1.45;
  g.gamBootCount = 0;
  g.gamMode = 0;
  g.screen = g.newScreen = g.oldScreen = g.screenPage = g.screenAgenda = g.screenPaused = 0;
  // Zero is the baseline LoadOptions compares with: on device kind 0 it applies the window mode
  // only when the stored mode differs from this value.
  g.optResolution = g.optFullscreen = 0;
  SetScreenState(g);
  g.go = kGoNone;
  g.gotim = g.keytim = 0;
  g.foc = g.oldFoc = 0;
  SetOptionDefaults(g);
  SetGameStateDefaults(g);

  // What outlives a run: the stores laid over the defaults.
  if (g.optRestore > 0) LoadSystem(g);
  // Reads whatever optRestore says, unlike the stores before and after it. It must follow
  // SetOptionDefaults, which would otherwise overwrite the player's choices.
  LoadOptions(g);
  // Depends on SetGameStateDefaults having set no_rights, which is the number of rights entries
  // read back.
  if (g.optRestore > 0) LoadProgress(g);
  StartOnlineFetch(g);

  // Sounds, text, words and names, menus.
  LoadSounds(g);
  g.no_textfields = 0;
  LoadTextFields(g, 10);
  g.messText.clear();
  g.messX = g.messY = g.messColour = g.messAlpha = 0;
  LoadNames(g);
  LoadCrimeWords(g);
  LoadGangNames(g);
  LoadMenuLabels(g);
  g.no_boxes = 0;

  // Input: every handler records into zeroed state; the gamepad ports and their control maps.
  InitGamepads(g);

  // The figure rig, the pose library's tables and the roster, then the loading chain.
  LoadLimbs(g);
  SizeFrames(g, kStartFrames);
  g.frameClipboard = 0;
  ClearDepthList(g);
  ResetRoster(g);
  // The loading chain: the default cast, then the pose library; both reads complete in later
  // frames, after the tables below exist.
  LoadDefaultChars(g);

  // Scene players, then the move and attack tables.
  g.no_plays = 0;
  g.matchPlayer = 0;
  LoadStances(g);
  LoadTaunts(g);
  LoadMoves(g);
  LoadGroundMoves(g);
  LoadAttacks(g);

  // The world, the object stocks and the effect pools.
  MeasureCells(g);
  LoadLocations(g);
  if (g.optRestore > 0) LoadTunnelStock(g);
  // Items and weapons each go through the same steps: types, layout, then the stored stock if
  // optRestore is on. The stored stock comes last so that the layout does not run over it.
  LoadItemTypes(g);
  LayoutItems(g);
  if (g.optRestore > 0) LoadItemStock(g);
  LoadWeaponTypes(g);
  LayoutWeapons(g);
  if (g.optRestore > 0) LoadWeaponStock(g);
  g.no_explosions = 6;
  g.no_spurts = 10;
  g.no_pools = 10;

  // No conversation runs.
  g.matchPromo = 0;
  g.negChar = 1;

  // Menus run at 15 frames a second; only the game scene changes the rate.
  g.platform.SetFrameRate(15);
  RegisterScreen(g, kScreenTitles, OpenTitleScreen);
  RegisterShellScreens(g);
  RegisterOptionsScreens(g);
  RegisterControlsScreens(g);
  RegisterGameScreens(g);
  RegisterCourtScreen(g);
  RegisterCharacterEditorScreen(g);
  RegisterPoseEditorScreens(g);
  // Stays at the end, when the tables above have been set up and the other screens registered.
  OpenLoadingScreen(g);
}
