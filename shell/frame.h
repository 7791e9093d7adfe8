// The program's frame: what the platform runs once per display frame.
#pragma once

#include <cstdint>

struct Game;
struct PlatformEvent;

// Delivers the events gathered since the last frame to their handlers, then runs the attached
// screen handler.
void StepFrame(Game& g);
// Routes one platform event to the handler that records it.
void HandleEvent(Game& g, const PlatformEvent& e);
// Makes the game ready to run: seeds the random source, sets up the display list and the asset
// catalogue, and runs the start-up step.
void StartGame(Game& g, uint64_t seed);
