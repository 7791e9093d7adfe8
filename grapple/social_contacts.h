// The friendly pairings (a handshake, two close contacts, giving a held object) and the parry
// catch, in which a player who caught a blow holds the attacker and answers it.
#pragma once

struct Game;

// One frame of the social contacts 202-205 and the block they share, in that order.
void SocialContacts(Game& g, int G, int V);
// One frame of the parry catch 209: the catcher G holds the caught attacker V, then strikes
// back or goes into a move.
void ParryCatch(Game& g, int G, int V);
