// The wardens' career conversations: the arrest, the bribe, the warning, extortion, release,
// the farewell outside, the job offer, the induction and the word after a hearing.
#pragma once

#include "conversations/conversations.h"

// The script of warden conversation `promo`, nullptr for a number this family has none for.
PromoScript WardenScriptFor(int promo);
