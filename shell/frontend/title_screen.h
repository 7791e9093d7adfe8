// The title screen (screen 1): the main menu, the career's play and new-career pages, the link
// logos and the cross-promotion logo.
#pragma once

struct Game;

// The title's pages.
constexpr int kTitleMain = 1, kTitlePlay = 3, kTitleConfirm = 4, kTitleNewCareer = 6;

// Builds the title screen and attaches its handler.
void OpenTitleScreen(Game& g);
void TitleScreen(Game& g);
// Builds the boxes of the title's current page.
void ChangeMenu(Game& g);
