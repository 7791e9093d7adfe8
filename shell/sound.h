// Every sound of the game: the sound table, music, one-shots that fade with distance, voices,
// footsteps, the ambience and the game scene's loops, and silencing on focus loss.
#pragma once

#include "shell/sound_tables.h"

struct Game;

// Puts the sound channels in their start-up state and fills the sound table with its assets.
void LoadSounds(Game& g);

// Plays `sound` once at `vol`, quieter the further (soundX, soundY) lies from the view; (0, 0)
// is a sound without a place, played at `vol`. An empty sound plays nothing.
void ProduceSound(Game& g, const Sound& sound, double soundX, double soundY, double vol);

// Starts theme `theme` (0 = silence) from `startTim` milliseconds, looped, at `vol`.
void PlayTheme(Game& g, int theme, int startTim, double vol);
// Sets the music volume, applied at once to the playing theme.
void ChangeMusicVol(Game& g, double vol);

// A player's cry of pain, one of five.
void PainSound(Game& g, int player, double vol);
// A player's choking voice.
void ChokeVoice(Game& g, int player, double vol);
// A player's sigh of relief.
void ReliefVoice(Game& g, int player, double vol);
// A player's cry of agony in style 1..3.
void AgonyVoice(Game& g, int player, int style, double vol);
// One footstep of a player; bystanders' steps are thinned out.
void StepSound(Game& g, int player, double vol);

// Starts ambience `atmos` and, on the game screen, the fire, phone and alarm loops.
void LoadAtmos(Game& g, int atmos);
// Once per game-scene frame: drifts the ambience and applies the frame's fire and phone loudness.
void ManageAtmos(Game& g);

// Silences everything when the device loses the focus.
void StopSounds(Game& g);
// Brings the music, and on the game screen its loops, back when the device regains the focus.
void RestoreSounds(Game& g);

// The hook that leaps, dives and two standing moves call; they make no sound of their own.
void Pop(Game& g, int player, int sound, double minVol);
