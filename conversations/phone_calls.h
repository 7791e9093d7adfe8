// Phone calls: which call a ringing phone brings, answering it, and the voices on the line.
#pragma once

#include "conversations/conversations.h"

struct Game;

// The call the user hears on answering a phone, 0 for none; clears a pending mission result
// when it plays it.
int DrawPhoneCall(Game& g);
// Player p picks up ringing object w: the ringing stops and, for the user, a call starts.
void AnswerPhone(Game& g, int p, int w);
// The script of call `promo`, nullptr when no call has that number.
PromoScript PhoneScriptFor(int promo);
