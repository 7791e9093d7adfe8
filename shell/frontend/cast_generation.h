// Whole-cast operations of the save screen: a new cast generated from nothing, or the default
// cast read again, each followed by fresh relationships, gangs, a new prison in a career and the
// weapons handed out.
#pragma once

struct Game;

// The save screen's reasons that replace the cast (`screenAgenda`).
constexpr int kAgendaGenerateCast = -1;
constexpr int kAgendaRestoreCast = -2;

// Maybe puts newly generated inmate `chr` into a gang that admits them: about one in four tries.
void DrawGang(Game& g, int chr);
// Generates every character afresh, in slot order.
void GenerateCast(Game& g);
// Draws every character's relationships in slot order; with `gangs`, each inmate's gang draw
// follows its own relationships.
void GenerateCastBonds(Game& g, bool gangs);
// The world a new cast lives in: in a career a new prison's furniture and objects, then the free
// objects handed to the characters in the world.
void FurnishCastWorld(Game& g);
// Finishes a cast operation once its cast is in: for a generation the cast itself, then bonds and
// the world. A restore's cast comes from the default cast file read again.
void RebuildCast(Game& g, int agenda);
