// The title screen (screen 1).
#pragma once

struct Game;

// Builds the title screen and attaches its handler.
void OpenTitleScreen(Game& g);
void TitleScreen(Game& g);
