// Phone calls: which call a ringing phone brings and the voices on the line; answering one is
// declared with the engine (conversations.h).
#pragma once

#include "conversations/conversations.h"

struct Game;

// The call the user hears on answering a phone, 0 for none; clears a pending mission result
// when it plays it.
int DrawPhoneCall(Game& g);
// The script of call `promo`, nullptr when no call has that number.
PromoScript PhoneScriptFor(int promo);
