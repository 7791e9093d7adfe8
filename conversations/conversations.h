// Starting and running the scripted conversations and announcements of a game scene.
#pragma once

struct Game;

void LoadSpeechBubble(Game& g);
void TriggerPromo(Game& g, int slot, int other, int promo);
void ManagePromos(Game& g);
