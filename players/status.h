// A player's status upkeep, face, the status meter, key prompts, and the user's stats and money.
#pragma once

struct Game;

void MonitorStatus(Game& g, int p);
void FacialExpressions(Game& g, int p);
void LoadHealthMeter(Game& g, int p, int displayX, int displayY);
void UpdateHealthMeter(Game& g, int p);
void LoadKeyPrompts(Game& g);
void DisplayKeyPrompts(Game& g);
void ChangeStat(Game& g, int chr, int stat, int changer);
void EarnMoney(Game& g, int earnings);
// A running toilet urge or vomiting keeps its gesture up and counts down; a sick player drops
// what it holds.
void BodilyFunctions(Game& g, int p);
