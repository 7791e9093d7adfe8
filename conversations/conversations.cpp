#include "conversations/conversations.h"

#include "shell/game.h"

void LoadSpeechBubble(Game& g) { (void)g; }
void TriggerPromo(Game& g, int slot, int other, int promo) { (void)g; (void)slot; (void)other; (void)promo; }
void ManagePromos(Game& g) { (void)g; }
