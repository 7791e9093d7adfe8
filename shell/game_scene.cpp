#include "shell/game_scene.h"

#include "shell/game.h"

void OpenGameScreen(Game& g) { (void)g; }
void GameScreen(Game& g) { (void)g; }
void RegisterGameScreens(Game& g) { (void)g; }
