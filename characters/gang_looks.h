// Gang membership and the looks that mark a gang's members: who a gang admits, joining and
// leaving, the signs a gang puts on its members' costumes and the tattoo swaps.
#pragma once

struct Game;

// Fills the gang names.
void LoadGangNames(Game& g);
// 1 when roster character `chr` may belong to `gang`, else 0.
int GangViable(Game& g, int chr, int gang);
// Makes `chr` a member of `gang` (0 leaves): the old gang's signs and goodwill go, the new
// gang's signs and friendships come.
void JoinGang(Game& g, int chr, int gang);
// Puts the signs of `gang` on the costumes of `chr`.
void ConformToGang(Game& g, int chr, int gang);
// Takes the signs of `gang` off costumes 1 and 2 of `chr` and the tattoos off all three.
void RemoveGangSigns(Game& g, int chr, int gang);
// Swaps the torso and arm graphics of one costume for their tattooed forms.
void ApplyTattoos(Game& g, int chr, int coz);
// Swaps the torso and arm graphics of one costume for their plain forms.
void RemoveTattoos(Game& g, int chr, int coz);
