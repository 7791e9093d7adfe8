// Ending a game scene: writing the scene back to the lasting world and moving on by `go`.
#pragma once

struct Game;

void LeaveScene(Game& g);
