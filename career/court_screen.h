// The court screen: the judge, the user and the warden who brought the user in, the hearing
// played out between them, and what the verdict does to the career on the way out.
#pragma once

struct Game;

// Registers the court's set-up with the screen dispatcher.
void RegisterCourtScreen(Game& g);
// The court's per-frame handler.
void CourtScreen(Game& g);
