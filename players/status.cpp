#include "players/status.h"

#include "shell/game.h"

void MonitorStatus(Game& g, int p) { (void)g; (void)p; }
void FacialExpressions(Game& g, int p) { (void)g; (void)p; }
void LoadHealthMeter(Game& g, int p, int displayX, int displayY) { (void)g; (void)p; (void)displayX; (void)displayY; }
void UpdateHealthMeter(Game& g, int p) { (void)g; (void)p; }
void LoadKeyPrompts(Game& g) { (void)g; }
void DisplayKeyPrompts(Game& g) { (void)g; }
void ChangeStat(Game& g, int chr, int stat, int changer) { (void)g; (void)chr; (void)stat; (void)changer; }
void EarnMoney(Game& g, int earnings) { (void)g; (void)earnings; }
