// The shell's tables: build constants, options, the screen model and the screen state. Every
// subsystem reads these by name on the game object.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/frontend/link_tables.h"
#include "shell/location_tables.h"

struct Game;
using ScreenHandler = void (*)(Game& g);

constexpr int kScreenRows = 13;  // rows of the screen table

// A rectangle in stage pixels.
struct StageRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct ShellTables {
  // Build constants.
  int optDevice = 0;
  int optMac = 0;
  int optRestore = 1;
  int optLoad = 2;
  int optTV = 0;
  int optGamepad = -1;
  int optTextInput = 1;
  int optOffsetY = 40;
  int optMoveSpeed = 90;
  int optLieTim = 150;
  int optCrawlTim = 50;
  int optHealthTim = 1000;
  int optBedTime = 22;
  int optWakeTime = 7;
  int optLunchTime = 13;
  double optPain = 1.5;
  int optSound = 1;
  int optGore = 1;
  int optOutline = 1;
  int optStatReports = 1;
  int optTutorials = 1;

  // Screen state.
  int screenWidth = 0, screenHeight = 0;
  double resX = 1, resY = 1;
  StageRect screenLowRes;
  int screenDeviceWidth = 0, screenDeviceHeight = 0;
  double screenSize = 0;
  int optQuality = -1;

  // Options.
  int optControl = 1;
  int optMultiplayer = 0;
  int optFrameRate = 20;
  int optSpeedUp = 1;
  int optSaving = 1;
  int optMusicVol = 80;
  int optPopulation = 100;
  int optUniforms = 0;
  int optDisplays = 2;
  int optLighting = 1;
  int optShadows = 1;
  int optFX = 3;
  double optButtonSize = 1;
  int optKeyPrompts = 0;
  int optResolution = 0;
  int optFullscreen = 0;

  // The program's version and boots (the career's state is in career/career_tables.h).
  double gamVersion = 1.45;
  int gamBootCount = 0;
  int gamSpeedUp = 0;
  int matchPaused = 0;
  int adCrossover = 0; // the other title the title screen advertises, 0 none
  // Effect pool sizes; each game scene sizes them again by the effects option.
  int no_explosions = 6, no_spurts = 10, no_pools = 10;

  // Screen model.
  int screen = 0;
  int newScreen = 0;
  int oldScreen = 0;
  int screenPage = 0;
  int screenAgenda = 0;
  int screenPaused = 0;
  int go = 0;
  int gotim = 0;
  int keytim = 0;
  int foc = 0, oldFoc = 0;  // menu focus
  ScreenHandler screenHandler = nullptr;  // the one attached per-frame handler
  std::array<ScreenHandler, kScreenRows> screenSetups{};  // by row of the screen table
  bool running = true;

  // Load flags.
  int loadedDefaultChars = 0;
  int loadedDeviceChars = 0;
  int loadedFrames = 0;

  // The game scene's blackout overlay (the pause menu's dark layer and the death fade).
  int gBlackout = 0;
  double blackoutAlpha = 0;  // its opacity, kept as a real so the death fade ends on its 200th frame
  int sceneKeyPrompts = 0;   // 1 when the scene's set-up loaded the key prompts
  std::string sceneClockText, sceneDayText;  // the clock and day texts, rebuilt only when they change

  // The loading screen's display objects.
  int gIntroBG = 0, gLoadFrame = 0, gLoadMeter = 0;
  double loaderPercent = 0;  // the bar's percentage shown this frame
  int gTitleBG = 0;          // the title screen's background
  int gBackground = 0, gLogo = 0, gMap = 0;  // the menu background, the logo and the transit map
  int oldResolution = 0;      // the window mode when the display screen was opened
  std::array<int, 5> gLinkLogo{};  // the title screen's link logos 1..4
  int linkFoc = 0;            // the link logo whose page is about to be opened, 0 none
  std::string url;            // the address of the page being opened
  std::vector<std::string> onlineData;  // the fields of the online instruction file
  // Where start-up asks for the instruction file: the game's own address unless a test sets
  // another before start-up; empty asks for nothing.
  std::string onlineAddress = kTitleLinks.instructionFile;
  std::string loaderMessage;  // why loading cannot finish (a data file is missing), shown on the loading screen
  std::vector<std::string> passedOverFiles;  // the user's data files that did not read, as "<file> in <folder>"
  // What the title tells the player, on its first showing only, of stores read from their last
  // good copy and of the user's data files passed over; troublesTold once it has been shown.
  std::vector<std::string> troubleNotice;
  bool troublesTold = false;
};
