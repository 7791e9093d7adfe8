// The loading screen: a bar that fills while the cast and the pose library load, then hands over
// to the title screen.
#pragma once

struct Game;

// Builds the loading screen and attaches its handler.
void OpenLoadingScreen(Game& g);
// The loading screen's per-frame handler; it runs while the application is in the background too.
void LoaderScreen(Game& g);
