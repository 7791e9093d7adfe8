// The entries of higher floors that a change to a character calls while a game scene runs (a gang
// joined, a relationship changed): the user's stat change with its rising message and a computer
// player turning on another, which the players floor defines, and the onlookers' reactions to a
// new friend or enemy, which the conversations floor defines.
#pragma once

struct Game;

// The user's stats and cash during play, with their rising messages.
void ChangeStat(Game& g, int chr, int stat, int changer);
// Turns computer player p on `target`.
void AlertPlayer(Game& g, int p, int target);
// The onlookers' reactions to the user's character making friends or enemies with `subject`.
void RiskRelationshipResponses(Game& g, int chr, int v, int value);
