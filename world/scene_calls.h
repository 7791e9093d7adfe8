// The entries of higher floors that the world's rules call while a scene runs: a player walking
// into a finished tunnel starts the crawl in (the animation floor defines ChangeAnim), and a tunnel
// dug through ends the tunnel mission (the career floor defines EndMission). Those floors' own
// headers include this one.
#pragma once

struct Game;

// Starts animation `anim` for player p: keeps the previous one and restarts the state timer.
void ChangeAnim(Game& g, int p, int anim);
// Ends the running mission (+1 success, -1 failure): its banner over the user's player and its
// result left waiting with the client or on the phone. Does nothing while none runs.
void EndMission(Game& g, int success);
