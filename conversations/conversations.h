// Starting and running the numbered conversations and announcements: the page clock, skips,
// the yes/no choice, stages, the re-use stamps and the pending conversations characters carry.
#pragma once

#include "animation/conversation_calls.h"
#include "characters/scene_calls.h"

struct Game;

// A conversation's script: called once a frame while its number runs.
using PromoScript = void (*)(Game& g);

// Builds the hidden speech bubble and, in a game scene, the hidden tannoy panel.
void LoadSpeechBubble(Game& g);
// Drives the running conversation for one frame; counts the quiet time down when none runs.
void ManagePromos(Game& g);
// Moves the running conversation to stage `newStage` (0 opening, 1 choice, 2 reply).
void NextStage(Game& g, int newStage);
// The game time as a count of hours: day x 24 + hour.
int EncodedTime(Game& g);
// 1 when `promo` started within the last `hours` game hours (its stamp or a linked one).
int PromoUsedWithin(Game& g, int promo, int hours);
// The script that runs `promo` in a game scene, nullptr when none has been written.
PromoScript PromoScriptFor(int promo);
