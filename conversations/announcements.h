// The public-address announcements: the wanted notice, a death, the meal, waking and lock-down,
// a food shortage, newcomers and leavers, and an intruder on the loose.
#pragma once

#include "conversations/conversations.h"

// The announcements' script, once a frame while one of them runs.
void AnnouncementPromos(Game& g);
// The script of announcement `promo`, nullptr for a number nothing is announced under.
PromoScript AnnouncementScriptFor(int promo);
