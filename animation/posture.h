// What the player's current state allows: being hit and how, falling, a taunt pose, praying.
#pragma once

struct Game;

// The posture class of the player's state: 0 not hittable, 1 standing, 2 bent low, 3 kneeling
// or on all fours, 4 lying.
int AttackViable(Game& g, int p);
// 1 when the player's body, carried or flying, can knock into the players it passes.
int KnockViable(Game& g, int p);
// 1 when the player's state lets a fall begin once its balance runs out.
int CollapseViable(Game& g, int p);
// 1 when the face may strain and move now.
int GrimaceViable(Game& g, int p);
// Where a taunt pose may show: 0 nowhere, 1 the whole body, 2 the upper body only.
int TauntViable(Game& g, int p);
// The prayer position 1..3 where the player stands, 0 where it cannot pray.
int PrayerViable(Game& g, int p);
