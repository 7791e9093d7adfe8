#include "shell/frontend/title_screen.h"

#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/text.h"

// The title's menu pages come with the title menu itself; until then the screen shows the
// game's name over its background.
void OpenTitleScreen(Game& g) {
  ScreenPrologue(g, kScreenTitles);
  g.gTitleBG = AddSprite(g, "IntroBG");
  SetScale(g, g.gTitleBG, g.resX, g.resY);
  AttachHandler(g, TitleScreen);
}

void TitleScreen(Game& g) {
  if (!ScreenFrameBegins(g)) return;
  ResetText(g);
}
