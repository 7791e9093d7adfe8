// The game: the SDL platform, the game object and the frame loop.
#include <cstring>
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  SdlSettings settings;
  // The trace is quiet unless asked for, here or by CELLBLOCK_TRACE in the environment.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) settings.trace = true;
  }
  SdlPlatform platform(settings);
  if (!platform.Ok()) return 1;
  auto game = std::make_unique<Game>(platform);
  Game& g = *game;
  StartGame(g, SystemSeed());
  // The catalogue is whole once the game has started: its sounds are made from here on.
  platform.UseCatalogue(g.assets);
  while (g.running && !platform.QuitRequested()) {
    StepFrame(g);
    platform.Present(g.display, g.assets);
    platform.WaitForNextFrame();
  }
  return 0;
}
