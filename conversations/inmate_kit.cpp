/*
 * Small steps that the conversation scripts call again on each frame while a conversation runs.
 * The timing helpers read the current stage, page and timer, so a script needs no state of its own
 * between frames. The effect helpers find the user or the speaker in the promo cast, then write
 * player arrays by player number and character arrays by roster number. A player number of 0 means
 * nobody is in the scene, and the effects on players then do nothing.
 */
#include "conversations/inmate_kit.h"

#include <algorithm>
#include <cctype>

#include "animation/animation_step.h"
#include "characters/relationships.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "players/status.h"

namespace {

constexpr int kAgendaFetchWeapon = 4, kAgendaFetchItem = 3;
constexpr int kMaxMind = 10000;

bool RosterChar(const Game& g, int c) { return c >= 1 && c <= g.no_chars && c < kCharRows; }

}  // namespace

// Once is asked last, so a frame with the wrong page or an early timer cannot use up the one shot.
bool AtFifty(Game& g, int stage, int page) { return OnPage(g, stage, page) && g.promoTim >= 50 && Once(g); }

bool Ended(Game& g, int stage, int lastPage) {
  if (!PastPage(g, stage, lastPage)) return false;
  g.matchPromo = 0;
  return true;
}

void ChoiceAfter(Game& g, int lastPage, const TextLine& yes, const TextLine& no) {
  // The labels are rewritten on each call, so they are already in place when stage 1 opens.
  WriteLine(g.optionA, yes);
  WriteLine(g.optionB, no);
  if (PastPage(g, 0, lastPage)) NextStage(g, 1);
}

bool Replying(const Game& g, int verdict) { return g.negVerdict == verdict && OnPage(g, 2, 1); }

bool SaidYes(Game& g) { return g.negStage == 1 && g.negVerdict > 0 && Once(g); }

void ThirdPortrait(Game& g) {
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) DisplayPhoto(g, ThirdChar(g));
}

void Reputation(Game& g, int n) { ChangeStat(g, UserChar(g), 1, n); }
void Intelligence(Game& g, int n) { ChangeStat(g, UserChar(g), 3, n); }

void Mind(Game& g, int n) {
  const int p = User(g);
  // Morale stays within 0 and 10000: 9500 plus 1000 stops at 10000, and 500 minus 1000 stops at 0.
  if (p > 0) g.pMind[p] = std::clamp(g.pMind[p] + n, 0.0, static_cast<double>(kMaxMind));
}

void HalveMind(Game& g) {
  const int p = User(g);
  // The cast drops the fraction, so 7501 becomes 3750.
  if (p > 0) g.pMind[p] = static_cast<int>(g.pMind[p] / 2);
}

void Relate(Game& g, int a, int b, int value) {
  if (a != b) ChangeRelationship(g, a, b, value);
}

void View(Game& g, int a, int b, int value) {
  if (a != b && RosterChar(g, a) && RosterChar(g, b)) g.charRelationship[a][b] = value;
}

void Hostile(Game& g) {
  // Anger holds the number of the player it is aimed at, not a strength, so 0 clears it.
  if (Speaker(g) > 0) g.pAnger[Speaker(g)] = User(g);
}
void Calm(Game& g) {
  if (Speaker(g) > 0) g.pAnger[Speaker(g)] = 0;
}

int Balance(const Game& g) { return std::max(g.gamBank, 0); }

void Pay(Game& g, int price) {
  if (price > 0) EarnMoney(g, -price);
}

void Mended(Game& g) {
  const int p = User(g);
  if (p <= 0) return;
  g.pHealth[p] = 10000;
  // Going through Mind keeps the ceiling of 10000. No money is taken here; that is left to Pay.
  Mind(g, 2500);
  g.pInjured[p] = 0;
  ColourHealthMeter(g);
}

int TopicStock(const Game& g) {
  const int c = SpeakerChar(g);
  if (!RosterChar(g, c)) return 0;
  // A value of 1012 gives stock 12, while a plain character number such as 4 goes negative and
  // gives 0.
  const int stock = g.charPromoVariable[c] - 1000;
  return stock >= 1 && stock < static_cast<int>(g.stock_weapType.size()) ? stock : 0;
}

std::string ObjectName(const Game& g, int stock) {
  // The id must lie below the size of the stock table, as the ids from TopicStock do.
  const int type = stock > 0 ? g.stock_weapType[stock] : 0;
  std::string name = type >= 1 && type <= kWeaponTypes ? g.weapName[type] : std::string();
  if (name.empty()) return "thing";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return name;
}

void HandOver(Game& g) {
  const int p = User(g);
  if (p <= 0 || g.pHolding[p] == 0) return;
  // Only a standing or walking player plays the put-down animation; in any other one the object is
  // dropped directly.
  if (g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimWalking) ChangeAnim(g, p, kAnimPutDown);
  else DropWeapon(g, p, 1000);
}

void Fetch(Game& g, int stock) {
  const int s = Speaker(g);
  if (s <= 0 || g.pControl[s] != 0 || g.pHolding[s] != 0 || stock <= 0) return;
  const int slot = FindWeapon(g, stock);
  if (slot <= 0) return;
  g.pAgenda[s] = kAgendaFetchWeapon;
  // The slot is stored with 100 added, unlike the plain item number in FetchPlace.
  g.pPickUp[s] = 100 + slot;
}

void FetchPlace(Game& g, int stock) {
  const int s = Speaker(g);
  if (s <= 0 || g.pControl[s] != 0 || g.pCarrying[s] != 0) return;
  g.pAgenda[s] = kAgendaFetchItem;
  // Without an item the agenda is still set, with target 0, whereas Fetch leaves the agenda alone.
  g.pPickUp[s] = stock > 0 ? FindItem(g, stock) : 0;
}

std::string_view GangName(const Game& g, int chr) {
  const int gang = RosterChar(g, chr) ? g.charGang[chr] : 0;
  // The view points into the game's own text, so it must not be kept past a change to that text.
  return gang >= 1 && gang <= kMaxGang && !g.textGang[gang].empty() ? std::string_view(g.textGang[gang]) : "the crew";
}

std::string_view CrimeName(const Game& g, int chr) {
  const int crime = RosterChar(g, chr) ? g.charCrime[chr] : 0;
  return crime >= 1 && crime <= kMaxCrime && !g.textCrime[crime].empty() ? std::string_view(g.textCrime[crime]) : "nothing much";
}

std::string_view BlockName(const Game& g, int block) {
  return block >= 1 && block <= kMaxLocations && !g.mapName[block].empty() ? std::string_view(g.mapName[block]) : "the block";
}

bool InGang(const Game& g, int chr, int gang) { return gang > 0 && RosterChar(g, chr) && g.charGang[chr] == gang; }
