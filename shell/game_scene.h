// The game scene: its set-up and its per-frame handler with the day clock.
#pragma once

struct Game;

// The set-up of screen 50: builds the scene where the user's character stands and attaches
// GameScreen.
void OpenGameScreen(Game& g);
// The game scene's frame: the pause toggle and menu, or one step of the running scene.
void GameScreen(Game& g);
// Registers the game scene's set-up with the dispatcher.
void RegisterGameScreens(Game& g);

// The prison day's scheduled events of this frame: the entry announcements, wake-up, lock-down
// and lunch. Only inside the prison.
void ScheduledEvents(Game& g);
