#include "world/camera.h"

#include "shell/game.h"

void ManageCamera(Game& g) { (void)g; }
void LoadLighting(Game& g) { (void)g; }
void ManageLighting(Game& g) { (void)g; }
void InstantLighting(Game& g) { (void)g; }
