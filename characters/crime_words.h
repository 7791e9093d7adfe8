// The words of the crimes.
#pragma once

#include <string>

struct Game;

// Fills the crime words: the plain crimes 1..19 and the joke crimes 30..98.
void LoadCrimeWords(Game& g);
// What a warrant's charge is about, as the arrest and the hearing name it: the victim, the
// weapon or item, the place or the gang held in `variable`; "" when the charge names nothing
// or the object is out of range.
std::string ChargeObject(Game& g, int crime, int variable);
// The charge in words: its crime word and, when it names something, what it is about
// ("assault on Jo Bloggs", "possession of a knife").
std::string ChargeWords(Game& g, int crime, int variable);
