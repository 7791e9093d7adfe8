// The inmates' own conversations: answers to what the user has done, gang and money business,
// claims on places and pastimes, trades and favours.
#pragma once

#include "conversations/conversations.h"

// The inmate script for `promo`, nullptr when it is not one of theirs.
PromoScript InmateScriptFor(int promo);
// The lookups of each family of inmate scripts.
PromoScript FightScriptFor(int promo);
PromoScript StandingScriptFor(int promo);
PromoScript TradeScriptFor(int promo);
PromoScript ReactionScriptFor(int promo);
PromoScript HaggleScriptFor(int promo);
