#include "shell/frontend/map_screen.h"

#include <string>

#include "shell/display_objects.h"
#include "shell/frontend/save_screen.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/screens.h"
#include "shell/text.h"
#include "world/offscreen_population.h"

namespace {

constexpr int kMapAreas = 12;         // the prison's places 1..12
constexpr int kDestinationFrame = 6;  // the place entered lights up after these frames
constexpr int kMapFrames = 10;        // the screen finishes on the frame after these
constexpr int kPopulationChunk = 25;

// Whether `place` is one of the prison's places, which the map shows.
bool OnMap(int place) { return place >= 1 && place <= kMapAreas; }

// Lights the area of `place` or returns it to rest.
void TintArea(Game& g, int place, bool lit) {
  if (!OnMap(place)) return;
  if (lit) ChangeColour(g, g.mapSegment[place], kAreaLitRed, kAreaLitGreen, kAreaLitBlue);
  else ChangeColour(g, g.mapSegment[place], 1, 1, 1);
}

// Stops a loop still playing from the scene before and forgets its channel.
void StopLoop(Game& g, int& channel) {
  if (channel == 0) return;
  g.platform.StopChannel(channel);
  channel = 0;
}

// The frame in which the map's work is done: the population moves, the world is stored, the
// scene's loops go quiet and the next screen opens.
void FinishMap(Game& g) {
  g.go = kGoOn;
  RelocateChars(g, kPopulationChunk);
  StoreWorld(g, true);
  RemoveSprite(g, g.gBackground);
  RemoveSprite(g, g.gLogo);
  RemoveSprite(g, g.gMap);
  g.gBackground = g.gLogo = g.gMap = 0;
  for (int place = 1; place <= kMapAreas; ++place) g.mapSegment[place] = 0;
  if (g.oldScreen == kScreenGame || g.oldScreen == kScreenCourt) {
    if (g.arenaAtmos > 0) StopLoop(g, g.chAtmos);
  }
  if (g.oldScreen == kScreenGame) StopLoop(g, g.chFire);
  g.screen = g.newScreen;
  DetachHandler(g);
  Redirect(g);
}

}  // namespace

void OpenMapScreen(Game& g) {
  ScreenPrologue(g, kScreenMap);
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  g.gLogo = AddSprite(g, "GameLogo");
  SetPosition(g, g.gLogo, 300 * g.resX, 327 * g.resY);
  SetScale(g, g.gLogo, g.resX, g.resY);
  SetFrame(g, g.gLogo, g.optDevice <= 1 ? 1 : 2);
  g.gMap = AddSprite(g, "MapClip");
  SetPosition(g, g.gMap, 300 * g.resX, 136 * g.resY);
  SetScale(g, g.gMap, 0.68 * g.resX, 0.68 * g.resY);
  static const std::string kAreaNames[kMapAreas + 1] = {"",       "Area01", "Area02", "Area03", "Area04",
                                                        "Area05", "Area06", "Area07", "Area08", "Area09",
                                                        "Area10", "Area11", "Area12"};
  for (int place = 1; place <= kMapAreas; ++place) g.mapSegment[place] = ChildPart(g, g.gMap, kAreaNames[place]);
  TintArea(g, g.gamOldLocation, true);
  AttachHandler(g, MapScreen);
}

void MapScreen(Game& g) {
  if (!ScreenFrameBegins(g)) return;
  // The screen before may have left its texts up; the map shows none.
  ResetText(g);
  if (g.gotim > kDestinationFrame) {
    if (OnMap(g.gamLocation) && g.newScreen == kScreenGame) TintArea(g, g.gamLocation, true);
    else TintArea(g, g.gamOldLocation, false);
  }
  if (g.gotim > kMapFrames) FinishMap(g);
}

void RegisterShellScreens(Game& g) {
  RegisterScreen(g, kScreenSave, OpenSaveScreen);
  RegisterScreen(g, kScreenMap, OpenMapScreen);
}
