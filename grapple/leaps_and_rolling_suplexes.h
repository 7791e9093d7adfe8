// The leaping family, in which the grappler springs up onto the victim (the hurricanranna and
// three that hand over to another move), and the suplexes that roll the victim over the
// grappler: the northern lights, the belly-to-belly and the fisherman's with its cradle DDT.
#pragma once

struct Game;

// The leaping family's codes (the plancha only for the lead-in).
inline constexpr int kLeapingCodes[] = {281, 282, 283, 284, 343};

// One frame of the leaping family: 281, 282, 283, 284 and the lead-in of 343.
void LeapingMoves(Game& g, int G, int V);
// One frame of the Northern Lights Suplex 285.
void NorthernLightsSuplex(Game& g, int G, int V);
// One frame of the Belly-To-Belly Suplex 286.
void BellyToBellySuplex(Game& g, int G, int V);
// One frame of the Fisherman's Suplex 293 or the Cradle DDT 316.
void FishermansSuplex(Game& g, int G, int V);
