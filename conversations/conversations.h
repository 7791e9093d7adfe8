// Starting and running the scripted conversations and announcements of a game scene.
#pragma once

struct Game;

void LoadSpeechBubble(Game& g);
void TriggerPromo(Game& g, int slot, int other, int promo);
void ManagePromos(Game& g);
// 1 or 2 when the player is that actor of the running conversation, else 0.
int FindActor(Game& g, int p);
// Gives the character a pending conversation with the user on a draw of Rnd(0, chance) = 0
// (always for chance 0), when it has none pending and is not speaking in the running one.
void RiskPromo(Game& g, int chr, int promo, int variable, int chance);
