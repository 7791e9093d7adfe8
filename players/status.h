// A player's status upkeep, face, the status meter, key prompts, the user's stats and money,
// bodily functions, and what witnesses make of crimes.
#pragma once

#include "characters/scene_calls.h"

struct Game;

// Status upkeep: once per frame per player; the chance of a blow to the head drawing blood,
// blinding or dazing, and of a blow injuring a body part (1 head, 2 ribs, 3 arm, 4 leg, 0 any).
void MonitorStatus(Game& g, int p);
void RiskHeadDamage(Game& g, int p, int risk);
void RiskInjury(Game& g, int p, int bodyPart, int risk);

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

// The user's cash during play, with its rising message (a stat change is in
// characters/scene_calls.h).
void EarnMoney(Game& g, int earnings);

// Toilet urges and vomiting; whether a player is at a toilet; whether it is wetting itself in public.
void BodilyFunctions(Game& g, int p);
int ToiletViable(Game& g, int p);
int PublicUrination(Game& g, int p);

// Witnesses: the crime witness w sees suspect v commit (promos above 0 also risks the user's
// conversations and warrant), the first disliking witness of an actor, and the sides taken after
// an attack; drawing players to a noise or scaring them off. Turning one computer player on a
// target (`AlertPlayer`) is in characters/scene_calls.h.
int FindCrime(Game& g, int w, int v, int promos);
int FindWitness(Game& g, int actor, int victim, int role);
void AlertOthers(Game& g, int attacker, int victim);
void AlertToLocation(Game& g, int source, double x, double y, int scare);
