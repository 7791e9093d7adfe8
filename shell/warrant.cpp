#include "shell/warrant.h"

#include "shell/game.h"

int RankCrime(Game& g, int crime) { (void)g; return crime; }
void RiskArrest(Game& g, int crime, int variable, int chance) { (void)g; (void)crime; (void)variable; (void)chance; }
