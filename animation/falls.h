// Knocking a player down, the falls that end throws and blows, and the start of dying.
#pragma once

struct Game;

// Knocks the player down from its current state: an airborne fall off a platform, else a short
// fall where it stands; partners and seats are let go, down time and balance are set anew.
void TriggerFall(Game& g, int p);
// A fall onto the back, chosen by where the stagger point pushes the body.
void SellBackFall(Game& g, int p);
// A fall onto the front, chosen by where the stagger point pushes the body.
void SellFrontFall(Game& g, int p);
// Starts dying (100 on the back, 101 face down) for a lying player whose health has run out.
void TriggerDeath(Game& g, int p, int code);
// Undoes the grapple between grappler and victim, and with it the grappler's assistant and the
// victim's second victim: whoever was held or holding stands idle, locked out for 5 frames.
void FreeGrapple(Game& g, int grappler, int victim);
// A held player whom no grappler holds any more is let go, standing and locked out for 5 frames.
void HeldState(Game& g, int p);
