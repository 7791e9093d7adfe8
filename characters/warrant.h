// The user's open warrant: how crimes rank and when a new one replaces it.
#pragma once

struct Game;

int RankCrime(Game& g, int crime);
void RiskArrest(Game& g, int crime, int variable, int chance);
