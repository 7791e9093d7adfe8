// The loading chain: the default cast read into the roster, the slots it leaves empty generated,
// relationships drawn, weapons handed out, the stored roster laid over it, and then the pose
// library read.
#pragma once

#include <string>

struct Game;

// Starts reading Characters.txt; its contents arrive in CharactersFileArrived.
void LoadDefaultChars(Game& g);
// Handles the completed read of Characters.txt: runs the rest of the chain, or says on the
// loading screen why the chain cannot go on.
// `userCopy`: the contents came from the user's own copy, which gives way to the shipped file
// when it holds no characters.
void CharactersFileArrived(Game& g, bool ok, const std::string& contents, bool userCopy = false);
// The rest of the chain once the cast file's text is in; a file that holds no character stops
// it, with the roster untouched.
void LoadedDefaultChars(Game& g, const std::string& contents);
