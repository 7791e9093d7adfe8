// Standing on something other than the floor: climbing onto a scene item and down from it, and
// the step that keeps a climber on its face of the yard cage.
#pragma once

struct Game;

// Puts the player (and its grapple victim) on platform `code`, climbing toward (x, y) drawn at
// `depth`.
void MountPlatform(Game& g, int p, int code, int x, int y, int depth);
// Takes the player off its platform toward x, landing on floor line `ground` drawn at `depth`.
void DismountPlatform(Game& g, int p, int code, int x, int ground, int depth);
// Holds a cage climber on its face: the climb range, the fence line, the climb over the top and
// the step off at the foot.
void CageFaceStep(Game& g, int p);
// Sets a player perched on the cage top climbing down onto face `code`, toward the face's top.
void DismountCage(Game& g, int p, int code);
// From the cage top, a push along the cage takes the perched player down one face or the other.
void FindPerchDismounts(Game& g, int p);
