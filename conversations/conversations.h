// Starting and running the numbered conversations and announcements: the page clock, skips,
// the yes/no choice, stages, the re-use stamps and the pending conversations characters carry.
#pragma once

#include "characters/scene_calls.h"

struct Game;

// A conversation's script: called once a frame while its number runs.
using PromoScript = void (*)(Game& g);

// Builds the hidden speech bubble and, in a game scene, the hidden tannoy panel.
void LoadSpeechBubble(Game& g);
// Starts conversation `promo` at once, spoken by player `slot` (0 none) to player `other`.
void TriggerPromo(Game& g, int slot, int other, int promo);
// Drives the running conversation for one frame; counts the quiet time down when none runs.
void ManagePromos(Game& g);
// Moves the running conversation to stage `newStage` (0 opening, 1 choice, 2 reply).
void NextStage(Game& g, int newStage);
// 1 or 2 when the player is that actor of the running conversation, else 0.
int FindActor(Game& g, int p);
// The game time as a count of hours: day x 24 + hour.
int EncodedTime(Game& g);
// 1 when `promo` started within the last `hours` game hours (its stamp or a linked one).
int PromoUsedWithin(Game& g, int promo, int hours);
// The script that runs `promo` in a game scene, nullptr when none has been written.
PromoScript PromoScriptFor(int promo);

// Gives the character a pending conversation with the user on a draw of Rnd(0, chance) = 0
// (always for chance 0), when it has none pending, is not speaking in the running one, and the
// number has not started in the last 12 game hours.
void RiskPromo(Game& g, int chr, int promo, int variable, int chance);
// Drops or changes the pending conversation of CPU-driven player `cyc` whose reason has gone,
// the user being player `v`.
void RevisePromos(Game& g, int cyc, int v);
// Player p answers ringing phone w: the ringing stops and, for the user, a call starts.
void AnswerPhone(Game& g, int p, int w);
// Player p lifts a wall telephone's receiver and talks into it.
void FakePhoneCall(Game& g, int p);
