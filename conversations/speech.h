// Showing a conversation: the speech bubble and its pointer, a player speaking, the random
// gestures, how one character names another, and the head portrait of someone talked about.
#pragma once

#include <string>

struct Game;
struct AssetCatalogue;

// The gesture pool the conversation's random gestures come from: taunts (-k) and still poses.
constexpr int kGesturePool[] = {-2, -4, -5, -6, -8, -16, 137, 142, 145, 147, 162, 186, 480, 481, 483, 484};
constexpr int kGesturePoolSize = sizeof kGesturePool / sizeof kGesturePool[0];

// Adds SpeechBubble (with its Mouth pointer), TanoyIcon and PortraitBG to the catalogue.
void RegisterSpeechArt(AssetCatalogue& cat);
// Draws the bubble for this frame's lines, pointing at the player who talks.
void DisplayPromo(Game& g);
// Player `cyc` says this frame's line to `v` (0 nobody) with a face (1 hostile, 2 neutral,
// 3 friendly, 0 unchanged) and a gesture (a taunt frame, 0 the conversation's own).
void MakeSpeech(Game& g, int cyc, int v, int expression, int gesture);
// Draws the conversation's next random gesture (none half the time).
void GetNewPromoGesture(Game& g);
// How character `speaker` (0 nobody) names character `chr` in a line.
std::string GetPromoName(Game& g, int speaker, int chr);
// Shows the head of `photoChar` at the upper right, in the clothes of its role.
void DisplayPhoto(Game& g, int photoChar);
// Builds the portrait of `chr` in costume `coz` at stage point (x, y); a negative scale mirrors.
void LoadPortrait(Game& g, int chr, int coz, double displayX, double displayY, double scale);
// The size a bubble line is drawn at: 20 up to `budget` characters, less in proportion beyond.
int BubbleLineSize(const std::string& line, int budget);
