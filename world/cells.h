// The cells of the blocks and the yard's cage in the current scene.
#pragma once

struct Game;

// Sets the floor centre of the twelve cells of a block.
void MeasureCells(Game& g);
// The cell 1..12 holding a floor point, 0 when none (always 0 in a place without cells).
int InsideCell(Game& g, double x, double y);
// The cell whose doorway strip holds a floor point, 0 when none.
int InsideCellDoor(Game& g, double x, double y);
// Once a frame in a block, and once at the build: locks inmates in by night, opens by day.
void ManageCells(Game& g);
// Sets a cell door swinging toward `level`.
void ShakeCellDoor(Game& g, int cell, double level);

// Creates the three yard cage pieces at rest (left side, right side, front fence).
void BuildCage(Game& g);
// One step of every cage piece's springy shake.
void CageCycle(Game& g);
// Sets cage piece `id` (1..3, or the platform code of one of its faces) shaking.
void ShakeCage(Game& g, int id, int shakeX, int shakeY);
// The yard's own floor line, where its front fence stands: a screen taller than the yard widens
// the floor south of it, but the cage stays where it is drawn.
int YardFloorLine(const Game& g);
// 1 beyond the yard's left side fence, 2 beyond its right side fence, 0 otherwise.
int BeyondWalls(Game& g, double x, double y);
