// The camera that follows the scene's focus, and the day-night lighting overlay.
#pragma once

struct Game;

void ManageCamera(Game& g);
void LoadLighting(Game& g);
void ManageLighting(Game& g);
void InstantLighting(Game& g);
