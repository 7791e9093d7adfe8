// A player's status upkeep, face, the status meter, key prompts and toilets. The status rules
// the floors below call during a frame (blows to the head and body, stats and money, bodily
// functions, witnesses) are declared in animation/player_calls.h.
#pragma once

#include "animation/player_calls.h"
#include "characters/scene_calls.h"

struct Game;

// Status upkeep: once per frame per player.
void MonitorStatus(Game& g, int p);

// The face: blinks, eyebrows, mouth and blood, once per frame after the figure is drawn.
void FacialExpressions(Game& g, int p);

// The status meter of the user's player.
void LoadHealthMeter(Game& g, int p, int displayX, int displayY);
void UpdateHealthMeter(Game& g, int p);
void ColourHealthMeter(Game& g);
void ColourMindMeter(Game& g);

// The key prompts overlay.
void LoadKeyPrompts(Game& g);
void DisplayKeyPrompts(Game& g);

// Whether a player is at a toilet; whether it is wetting itself in public.
int ToiletViable(Game& g, int p);
int PublicUrination(Game& g, int p);
