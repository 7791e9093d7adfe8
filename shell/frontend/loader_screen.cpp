#include "shell/frontend/loader_screen.h"

#include <algorithm>

#include "shell/display_objects.h"
#include "shell/helpers.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"

void OpenLoadingScreen(Game& g) {
  ScreenPrologue(g, kScreenLoading);
  g.gIntroBG = AddSprite(g, "IntroBG");
  SetScale(g, g.gIntroBG, g.resX, g.resY);
  g.gLoadFrame = AddSprite(g, "LoadFrame");
  SetPosition(g, g.gLoadFrame, 296 * g.resX, 335 * g.resY);
  SetScale(g, g.gLoadFrame, g.resX, g.resY);
  g.gLoadMeter = AddSprite(g, "LoadMeter");
  SetPosition(g, g.gLoadMeter, 200 * g.resX, 335 * g.resY);
  SetScale(g, g.gLoadMeter, 0, g.resY);
  g.loaderPercent = 0;
  AttachHandler(g, LoaderScreen);
}

void LoaderScreen(Game& g) {
  double loaded = g.platform.LoadedPercent();
  // The title must not open before the pose library is in: hold the bar below 90 percent.
  if (g.loadedFrames == 0) loaded *= 0.9;
  ++g.gotim;
  loaded = std::min(loaded, g.gotim * 3.0);
  g.loaderPercent = loaded;
  SetScale(g, g.gLoadMeter, loaded / 100 * g.resX, g.resY);
  // A data file that could not be read holds the bar back for good: say which one.
  ResetText(g);
  if (!g.loaderMessage.empty()) {
    DisplayText(g, 1, g.loaderMessage, TruncInt(300 * g.resX), TruncInt(365 * g.resY), 1, fontComic,
                SqueezeFont(g.loaderMessage, 16, 50), 1, 0xFFD0A0, 0, 100);
  }
  if (g.gotim > 100.0 / 3 && loaded >= 100) {
    RemoveSprite(g, g.gIntroBG);
    RemoveSprite(g, g.gLoadFrame);
    RemoveSprite(g, g.gLoadMeter);
    g.gIntroBG = g.gLoadFrame = g.gLoadMeter = 0;
    if (g.chThemePlaying != 1) PlayTheme(g, 1, 0, g.optMusicVol / 100.0);
    g.screen = kScreenTitles;
    DetachHandler(g);
    Redirect(g);
  }
}
