// Every sound of the game: the sound table, music, one-shots that fade with distance, voices,
// footsteps, the ambience and the game scene's loops, and silencing on focus loss.
#pragma once

#include "shell/sound_tables.h"

struct Game;

// Starts theme `theme` (0 = silence) from `startTim` milliseconds, looped, at `vol`.
void PlayTheme(Game& g, int theme, int startTim, double vol);
// Sets the music volume, applied at once to the playing theme.
void ChangeMusicVol(Game& g, double vol);
// Silences everything when the device loses the focus.
void StopSounds(Game& g);
// Brings the music back when the device regains the focus.
void RestoreSounds(Game& g);
