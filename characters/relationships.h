// Relationships across the roster and the searches other subsystems make over the roster and
// the scene's players.
#pragma once

struct Game;

// RelationshipValue: how one character regards another.
enum RelationshipValue : int { kEnemy = -1, kNoRelationship = 0, kFriend = 1, kPartner = 2 };

// Sets how characters `a` and `b` regard each other, both ways; in the game scene a friendship
// never lowers a partnership. Nothing happens when either is 0, or when they are the same.
void ChangeRelationship(Game& g, int a, int b, int value);
// Draws character `chr`'s relationship with every character of the roster.
void GenerateRelationships(Game& g, int chr);
// The scene player (1..no_plays) that shows roster character `chr`, the highest such slot; 0 none.
int FindCharacter(Game& g, int chr);
// The character in the world with the highest stat `category` among the inmates of home block
// `area`, or among all inmates and wardens for area 0; ties go to the lowest slot; 0 none.
int FindBestChar(Game& g, int category, int area);
// A computer-driven scene player for an extra human to take over in local multiplayer, chosen
// by odds that suit the mode; 0 when 1000 draws find none.
int IncludeHuman(Game& g);
