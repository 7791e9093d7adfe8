// The scripts of the mission conversations (offers, the fight challenge, hand-overs, the reminder
// and the results) and of the lessons.
#pragma once

#include "conversations/conversations.h"

// Names the client and the target of the mission conversation just started, once for all its
// frames, so its lines never change from frame to frame; other conversations name neither.
void NameMissionParties(Game& g);
// The script that runs mission or lesson conversation `promo`, nullptr for any other number.
PromoScript MissionScriptFor(int promo);
// 1 when lesson `n` (1..20) may be offered now: not learnt, its groundwork learnt, and suited
// to the control scheme in use.
int TutorialViable(Game& g, int n);
// The script of the lessons, conversations 601..620.
void TutorialPromos(Game& g);
