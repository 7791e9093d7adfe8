#include "career/missions.h"

#include "shell/game.h"

void EndMission(Game& g, int success) { (void)g; (void)success; }
void RegisterCourtScreen(Game& g) { (void)g; }
