// The players floor's rules that the floors below it call back up during a frame: a blow risks
// the head and the body, an act earns the user cash, a bodily need is felt, and witnesses see
// crimes and take sides. The players folder defines them.
#pragma once

struct Game;

// The chance of a blow to the head drawing blood, blinding or dazing, and of a blow injuring a
// body part (1 head, 2 ribs, 3 arm, 4 leg, 0 any).
void RiskHeadDamage(Game& g, int p, int risk);
void RiskInjury(Game& g, int p, int bodyPart, int risk);

// The user's cash during play, with its rising message (a stat change is in
// characters/scene_calls.h).
void EarnMoney(Game& g, int earnings);

// Toilet urges and vomiting.
void BodilyFunctions(Game& g, int p);

// Witnesses: the crime witness w sees suspect v commit (promos above 0 also risks the user's
// conversations and warrant), the first disliking witness of an actor, and the sides taken after
// an attack; drawing players to a noise or scaring them off. Turning one computer player on a
// target (`AlertPlayer`) is in characters/scene_calls.h.
int FindCrime(Game& g, int w, int v, int promos);
int FindWitness(Game& g, int actor, int victim, int role);
void AlertOthers(Game& g, int attacker, int victim);
void AlertToLocation(Game& g, int source, double x, double y, int scare);
