// The game scene: its set-up and its per-frame handler with the day clock.
#pragma once

struct Game;

void OpenGameScreen(Game& g);
void GameScreen(Game& g);
void RegisterGameScreens(Game& g);
