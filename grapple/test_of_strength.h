// The test of strength: the two lock hands and push against each other until one gives, turns
// the contest round or breaks out of it with a move of its own.
#pragma once

struct Game;

inline constexpr int kTestOfStrengthCodes[] = {361};

// One frame of the Test Of Strength 361.
void TestOfStrength(Game& g, int G, int V);
