// Pending conversations: what a character waits to say to the user, how it is offered, and how
// it is dropped or changed when its reason has gone by the time the character gets to talk.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "characters/relationships.h"
#include "characters/roster_store.h"
#include "conversations/conversations.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/trace.h"
#include "world/cells.h"

namespace {

// The usual span, in game hours, in which a conversation already used is not offered again.
// RevisePromos shortens it to 1 for four of them.
constexpr int kStampHours = 12;

bool In(int n, std::initializer_list<int> set) {
  for (int m : set)
    if (m == n) return true;
  return false;
}

// The stock id of the weapon player p holds, 0 when none.
int HeldStock(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? g.weapStockID[w] : 0;
}

// The onlookers of a relationship change with the user: each may take one reaction.
void OfferReaction(Game& g, int onlooker, int subject, int user, int value, bool first) {
  const int toSubject = g.charRelationship[onlooker][subject];
  const int toUser = g.charRelationship[onlooker][user];
  // A chance of 0 means no roll. RiskPromo never replaces something pending, so the order of the
  // offers below is their priority: an onlooker who dislikes the subject and likes the user fits
  // both 162 and 163, and 162 is tried first.
  auto offer = [&](int promo) {
    RiskPromo(g, onlooker, promo, subject, 0);
    if (In(promo, {159, 160, 161, 164}))
      Trace(g, "Promo " + std::to_string(promo) + " assigned to " + std::to_string(onlooker) + " about " +
                   std::to_string(subject));
  };
  if (value > 0) {
    if (toSubject < 0 && toUser >= 0) offer(162);
    if (toUser > 0 && toSubject <= 0) offer(163);
    if ((first || value == 2) && toSubject > 0 && toUser <= 0) offer(159);
    if (!first && toSubject > 0) offer(160);
  } else {
    // A value of 0 is handled here along with the negative ones.
    if (first && toSubject < 0) offer(161);
    if (!first && toSubject > 0) offer(164);
  }
}

}  // namespace

void RiskPromo(Game& g, int chr, int promo, int variable, int chance) {
  // The draw comes first, every time, so the random sequence does not depend on the outcome.
  const bool drawn = chance <= 0 || Rnd(g, 0, chance) == 0;
  if (!drawn || !RosterChar(chr) || promo < 1 || promo > kMaxPromo) return;
  // A character has one slot for something to say, and whatever is in it stays. The two speakers
  // of a running conversation get nothing new either.
  if (g.charPromo[chr] != 0) return;
  if (g.matchPromo > 0 && (chr == g.promoChar[1] || chr == g.promoChar[2])) return;
  if (PromoUsedWithin(g, promo, kStampHours)) return;
  g.charPromo[chr] = promo;
  g.charPromoVariable[chr] = variable;
}

void RiskRelationshipResponses(Game& g, int chr, int v, int value) {
  if (g.screen != kScreenGame || g.matchPromo == 149 || g.matchPromo == 150) return;
  const int user = g.gamChar;
  if (chr != user && v != user) return;
  Trace(g, "Risking relationship responses to char=" + std::to_string(chr) + " vs v=" + std::to_string(v) + " (" +
               std::to_string(value) + ")");
  int subject = v;
  // Whichever side the user is on, subject ends up as the other one: with chr 5 and the user as v,
  // it becomes 5.
  if (v == user) {
    subject = chr;
    Trace(g, "Changing v to " + std::to_string(subject));
  }
  // Two onlookers are drawn, and the first and second have different reactions open to them. An
  // unsuitable draw is skipped, not repeated, so a change may pass without any reaction.
  for (int n = 0; n < 2; ++n) {
    const int onlooker = Rnd(g, 1, g.no_chars);
    if (!RosterChar(onlooker) || onlooker == user || onlooker == subject || g.charLocation[onlooker] <= 0) continue;
    OfferReaction(g, onlooker, subject, user, value, n == 0);
  }
}

void RevisePromos(Game& g, int cyc, int v) {
  cyc = ScenePlayer(g, cyc);
  v = ScenePlayer(g, v);
  const int speaker = CharOf(g, cyc), userChar = CharOf(g, v);
  if (speaker == 0) return;
  const int p = g.charPromo[speaker];
  if (p == 0) return;
  const int variable = g.charPromoVariable[speaker];
  // Every rule below tests the original number p, not result, so the rules do not chain and the
  // last one that applies decides. Moving a rule can therefore change the outcome.
  int result = p;
  auto drop = [&](bool when) {
    if (when) result = 0;
  };
  auto become = [&](bool when, int other) {
    if (when) result = other;
  };
  drop(p >= 101 && p <= 399 && !In(p, {300, 316, 317, 319}) && g.promoDelay > 0);
  if ((p <= 500 && p != 300 && p != 317) || p == 516) {
    const int hours = In(p, {123, 124, 190, 191}) ? 1 : kStampHours;
    drop(PromoUsedWithin(g, p, hours) != 0);
  }
  // The upper bound is tested before the array is read, so a number past the last tutorial never
  // indexes it.
  drop(p >= 601 && p <= 699 && p - 600 <= kMaxTutorials && g.gamTutorial[p - 600] >= 1);
  drop(g.pDead[cyc] != 0 || (v > 0 && g.pDead[v] != 0));
  if (v > 0) {
    const int held = HeldType(g, v);
    const int heldStock = HeldStock(g, v);
    drop(In(p, {131, 302, 323}) && g.pPlatform[v] == 0);
    become(p == 303 && held == 0, 304);
    // The user must still hold the very thing meant: the variable less kRepeatable is its stock
    // id, so another weapon of the same type but a different stock id does not count.
    drop(In(p, {103, 143, 144, 190, 305}) && (held == 0 || heldStock != variable - kRepeatable));
    drop(In(p, {103, 143, 144, 190}) && HeldType(g, cyc) != 0);
    drop(In(p, {145, 191}) && (HeldType(g, cyc) == 0 || HeldStock(g, cyc) != variable - kRepeatable));
    become(p == 322 && g.pCarrying[v] == 0, 327);
    become(In(p, {132, 325}) && g.pSeat[v] == 0, 327);
    // The wake hour belongs to the day and the bed hour to the night: with 7 and 22, hour 7 is day
    // and hour 22 is night. Curfew orders lapse by day, wake-up orders by night.
    const bool day = g.gamHours >= g.optWakeTime && g.gamHours < g.optBedTime;
    drop(In(p, {309, 311}) && day);
    drop(In(p, {312, 314}) && !day);
    drop(In(p, {108, 313}) && InsideCell(g, g.pX[v], g.pY[v]) == 0);
    drop(In(p, {109, 110, 116}) && g.charGang[speaker] == g.charGang[userChar]);
    drop(p == 130 && g.charGang[speaker] != g.charGang[userChar]);
    drop(p == 137 && held != kWeapBook);
    drop(p == 139 && held != kWeapBroom);
    drop(p == 141 && g.pHealth[v] > 5000);
    drop(p == 142 && g.pInjured[v] == 0);
    drop(In(p, {151, 152}) && g.pRole[cyc] != g.pRole[v]);
  }
  // RosterChar comes first because variable is used as an index right after it.
  drop(In(p, {153, 154}) && (!RosterChar(variable) || g.charDead[variable] == 0));
  drop(p == 120 && variable == userChar);
  drop(g.charRole[speaker] == kRoleWarden && g.gamWarrant > 0);
  // Only the number changes. The variable stays, so a 303 that turned into 304 is still about the
  // same weapon.
  g.charPromo[speaker] = result;
}

