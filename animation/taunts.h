// The gesture command and the object gestures a player starts by itself.
#pragma once

struct Game;

// The gesture command: buying, pocketing, digging, praying, or a taunt pose.
void TriggerTaunt(Game& g, int p);
// Object gestures a player starts by itself after triggerTim frames with something in its hand.
void AutomaticTaunts(Game& g, int p, int triggerTim);
