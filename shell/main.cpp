// The game: the SDL platform, the game object and the frame loop.
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"

int main() {
  SdlSettings settings;
  SdlPlatform platform(settings);
  if (!platform.Ok()) return 1;
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  platform.UseCatalogue(g.assets);
  StartGame(g, SystemSeed());
  while (g.running && !platform.QuitRequested()) {
    StepFrame(g);
    platform.Present(g.display, g.assets);
    platform.WaitForNextFrame();
  }
  return 0;
}
