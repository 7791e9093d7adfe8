// The conversations floor's entry points that the floors below it call back up during a frame:
// starting a conversation, giving a character one to carry, who speaks in the running one, and
// the phones. The conversations folder defines them.
#pragma once

struct Game;

// Starts conversation `promo` at once, spoken by player `slot` (0 none) to player `other`.
void TriggerPromo(Game& g, int slot, int other, int promo);
// 1 or 2 when the player is that actor of the running conversation, else 0.
int FindActor(Game& g, int p);
// Gives the character a pending conversation with the user on a draw of Rnd(0, chance) = 0
// (always for chance 0), when it has none pending, is not speaking in the running one, and the
// number has not started in the last 12 game hours.
void RiskPromo(Game& g, int chr, int promo, int variable, int chance);
// Drops or changes the pending conversation of CPU-driven player `cyc` whose reason has gone,
// the user being player `v`.
void RevisePromos(Game& g, int cyc, int v);
// Offers computer player `cyc` the conversations the scene gives it reason for, each at its
// own odds, toward the user's player `v`; the first one taken is the one it carries.
void FindPromos(Game& g, int cyc, int v);
// Player p answers ringing phone w: the ringing stops and, for the user, a call starts.
void AnswerPhone(Game& g, int p, int w);
// Player p lifts a wall telephone's receiver and talks into it.
void FakePhoneCall(Game& g, int p);
