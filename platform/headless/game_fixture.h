// A game on the headless platform, for tests: the game object lives on the heap.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "shell/frame.h"
#include "shell/game.h"

struct GameTest : ::testing::Test {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  Game& g = *game;
};
