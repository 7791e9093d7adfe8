// Haggling over a hand-held object: an inmate offers to buy what the user holds, or to sell
// what it holds, and comes back with counter-offers until the user agrees or its patience runs out.
#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "animation/career_calls.h"
#include "conversations/conversations.h"
#include "conversations/inmate_kit.h"
#include "conversations/inmate_scripts.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kBuys = 190;
constexpr int kCrimeDealing = 17;
constexpr int kLineBShows = 30;   // the counter-offer's figure follows its lead-in after this
constexpr int kNextOffer = 10;    // frames into the reply's second page before the next choice

std::string Dollars(int n) { return "$" + DisplayFigure(n); }
int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }
// The phrasing of the next counter-offer or walk-away, 1 to 3.
int Pitch(const Game& g) { return g.negPitch < 1 ? 1 : g.negPitch > 3 ? 3 : g.negPitch; }

struct Goods {
  bool buying;  // the speaker buys the user's object (190), else sells its own (191)
  int stock, slot, cost;
  std::string name;
};

Goods GoodsOf(Game& g) {
  Goods o;
  o.buying = g.matchPromo == kBuys;
  o.stock = TopicStock(g);
  const int type = o.stock > 0 ? g.stock_weapType[o.stock] : 0;
  o.cost = type >= 1 && type <= kWeaponTypes ? g.weapCost[type] : 0;
  o.slot = o.stock > 0 ? FindWeapon(g, o.stock) : 0;
  o.name = ObjectName(g, o.stock);
  return o;
}

bool Holds(const Game& g, int p, int stock) {
  const int w = HeldWeapon(g, p);
  return w > 0 && stock > 0 && g.weapStockID[w] == stock;
}

// The first offer and the speaker's patience, drawn as the opening line shows.
void OpenBidding(Game& g, const Goods& o) {
  g.negPayOff = RoundHalfUp(o.cost * (o.buying ? RandomDecimal(g, 0.25, 0.75) : RandomDecimal(g, 0.75, 1.5)));
  g.negChances = o.buying ? Rnd(g, -1, 4) : Rnd(g, -2, 4);
  g.negPitch = Rnd(g, 1, 3);
}

// A buyer goes up, at least a dollar; a seller comes down, at least a dollar and never to 0.
void CounterOffer(Game& g, const Goods& o) {
  const int old = g.negPayOff;
  int offer = RoundHalfUp(old * (o.buying ? RandomDecimal(g, 1.1, 1.5) : RandomDecimal(g, 0.5, 0.9)));
  if (offer == old) offer += o.buying ? 1 : -1;
  g.negPayOff = o.buying ? offer : std::max(offer, 1);
}

// The object changes hands: the holder passes it over when free to, or lets it fall, and an
// object left on the floor is taken up at once by the one who paid or got paid for it.
void Exchange(Game& g, const Goods& o) {
  const int user = User(g), speaker = Speaker(g);
  const int giver = o.buying ? user : speaker, taker = o.buying ? speaker : user;
  if (giver > 0 && Holds(g, giver, o.stock)) {
    if (g.pAnim[giver] == kAnimIdle || g.pAnim[giver] == kAnimWalking) ChangeAnim(g, giver, kAnimPutDown);
    else DropWeapon(g, giver, 1000);
  }
  const bool takerMayGrab = !o.buying || (speaker > 0 && g.pControl[speaker] == 0);
  const int slot = SceneWeapon(g, o.slot);
  if (takerMayGrab && taker > 0 && slot > 0 && HeldWeapon(g, user) == 0 && HeldWeapon(g, speaker) == 0)
    SnatchWeapon(g, taker, 0, slot);
}

void Deal(Game& g, const Goods& o) {
  const std::string price = Dollars(g.negPayOff);
  const bool cheap = g.negPayOff <= o.cost;
  const TextLine b = o.buying ? (cheap ? TextLine("A ", o.name, " for ", price, ". Bargain!")
                                        : TextLine("Steep, but that ", o.name, "'s worth it."))
                               : (cheap ? TextLine("I only let it go 'cause I'm skint.")
                                        : TextLine("That ", o.name, "'s worth every cent."));
  Speak(g, kFriendly, 0, "Pleasure doing business.", b);
  if (!Once(g)) return;
  Exchange(g, o);
  EarnMoney(g, o.buying ? g.negPayOff : -g.negPayOff);
  Relate(g, SpeakerChar(g), UserChar(g), 1);
  Mind(g, 250);
  if (FindWitness(g, User(g), 0, kRoleWarden) > 0) RiskArrest(g, kCrimeDealing, o.stock, 2);
}

void Counter(Game& g, const Goods& o) {
  if (Once(g)) CounterOffer(g, o);
  static const char* const kBuyerLeads[] = {"", "Come on, work with me.", "Alright, alright...", "Final offer, then."};
  static const char* const kSellerLeads[] = {"", "You drive a hard bargain.", "Alright, for you...", "Last chance, then."};
  const char* lead = (o.buying ? kBuyerLeads : kSellerLeads)[Pitch(g)];
  const std::string offer = Dollars(g.negPayOff);
  Speak(g, kNeutral, 0, lead, g.promoTim > kLineBShows ? TextLine(offer, " for the ", o.name, "?") : TextLine(" "));
  // Haggling is quick talk: this page runs at twice the speed.
  ++g.promoTim;
}

void WalkAway(Game& g, const Goods& o) {
  const std::string price = Dollars(g.negPayOff);
  switch (Pitch(g)) {
    case 1:
      Speak(g, kHostile, 0, o.buying ? "Forget it." : "Suit yourself.",
            o.buying ? TextLine("I'll find a ", o.name, " elsewhere.") : TextLine("Someone else will want this ", o.name, "."));
      break;
    case 2:
      Speak(g, kHostile, 0, o.buying ? TextLine("That ", o.name, "? It's junk,") : TextLine("I was doing you a favour"),
            o.buying ? TextLine("and so are you.") : TextLine("with that ", o.name, "."));
      break;
    default:
      Speak(g, kHostile, 0, {"I'm done haggling. ", price},
            o.buying ? TextLine("is the most anyone pays for a ", o.name, ".") : TextLine("is the best you'll get for a ", o.name, "."));
      break;
  }
  if (Once(g)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
}

void Haggle(Game& g) {
  const Goods o = GoodsOf(g);
  const std::string price = Dollars(g.negPayOff);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (Once(g)) OpenBidding(g, o);
    const std::string offer = Dollars(g.negPayOff);
    if (o.buying) Speak(g, kFriendly, -8, {"Nice ", o.name, ", ", g.promoName[1], "."}, {"Sell it to me for ", offer, "?"});
    else Speak(g, kFriendly, -16, {"Want my ", o.name, ", ", g.promoName[1], "?"}, {"Yours for ", offer, "."});
  }
  if (o.buying) ChoiceAfter(g, 1, {"Deal: ", price, " for the ", o.name, "."}, {"The ", o.name, "'s not for sale."});
  else ChoiceAfter(g, 1, {"Here's ", price, " for the ", o.name, "."}, {"I don't want your ", o.name, "."});
  if (g.negStage != 2) return;
  const bool deal = g.negVerdict > 0, counter = !deal && g.negChances > 0;
  if (OnPage(g, 2, 1)) {
    if (deal) Deal(g, o);
    else if (counter) Counter(g, o);
    else WalkAway(g, o);
  }
  if (g.promoPage < 2 || g.promoTim <= kNextOffer) return;
  if (counter) {
    --g.negChances;
    if (!o.buying && g.negPayOff <= 1) g.negChances = 0;
    NextStage(g, 1);
    g.negPitch = Rnd(g, 1, 3);
    g.negVerdict = 0;
    return;
  }
  g.matchPromo = 0;
  if (deal && o.buying) Fetch(g, o.stock);
}

}  // namespace

PromoScript HaggleScriptFor(int promo) { return promo == 190 || promo == 191 ? Haggle : nullptr; }
