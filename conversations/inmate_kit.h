// What the inmates' conversations share: who is talking, how a page is said, when a one-shot
// effect fires, and the effects themselves (standing, morale, friendships, money, objects).
#pragma once

#include <string>
#include <string_view>

#include "conversations/script_kit.h"
#include "shell/game.h"

inline int User(const Game& g) { return g.promoActor[1]; }
inline int Speaker(const Game& g) { return g.promoActor[2]; }
inline int UserChar(const Game& g) { return g.promoChar[1]; }
inline int SpeakerChar(const Game& g) { return g.promoChar[2]; }
inline int ThirdChar(const Game& g) { return g.promoChar[3]; }

// The speaker says one page to the user.
inline void Speak(Game& g, int expression, int gesture, const TextLine& a, const TextLine& b = TextLine()) {
  Say(g, Speaker(g), User(g), expression, gesture, a, b);
}
// True once on page `page` of `stage`, on the first frame its timer reaches 50: a click that
// skips ahead still lands on it.
bool AtFifty(Game& g, int stage, int page);
// Ends the conversation on the first text frame past `lastPage` of `stage`; true on that frame.
bool Ended(Game& g, int stage, int lastPage);
// Opens the choice once the opening's `lastPage` has been said, with its two labels.
void ChoiceAfter(Game& g, int lastPage, const TextLine& yes, const TextLine& no);
// True on the frames the reply to `verdict` (+1 yes, -1 no) shows.
bool Replying(const Game& g, int verdict);
// True once, in the choice, as soon as the user has said yes.
bool SaidYes(Game& g);
// Shows the third party's portrait on the frame the first page is about to show.
void ThirdPortrait(Game& g);

// The user's standing and morale.
void Reputation(Game& g, int n);
void Intelligence(Game& g, int n);
void Mind(Game& g, int n);
void HalveMind(Game& g);
// Characters `a` and `b` become friends (1), enemies (-1) or nothing (0), both ways; nobody's
// view of themself is ever written.
void Relate(Game& g, int a, int b, int value);
// How `a` regards `b`, written one way with no onlookers.
void View(Game& g, int a, int b, int value);
// The speaker goes for the user, or lets it go.
void Hostile(Game& g);
void Calm(Game& g);

// What the user can pay: its money, never below 0.
int Balance(const Game& g);
// The user pays `price` in full, even into debt; a price of 0 or less pays nothing either way.
void Pay(Game& g, int price);
// The user's health and injury are mended for a price.
void Mended(Game& g);

// The stock id the speaker's pending conversation is about (1000 + id), 0 when it names none.
int TopicStock(const Game& g);
// The lower-case type name of stock object `stock`.
std::string ObjectName(const Game& g, int stock);
// The user's player hands its held object over, or drops it when it is busy.
void HandOver(Game& g);
// A computer-driven, empty-handed speaker goes to pick stock object `stock` up.
void Fetch(Game& g, int stock);
// A computer-driven speaker carrying nothing walks to stock item `stock` (bed or seat).
void FetchPlace(Game& g, int stock);

std::string_view GangName(const Game& g, int chr);
std::string_view CrimeName(const Game& g, int chr);
std::string_view BlockName(const Game& g, int block);
// Whether roster character `chr` is a member of `gang` (never of gang 0).
bool InGang(const Game& g, int chr, int gang);
