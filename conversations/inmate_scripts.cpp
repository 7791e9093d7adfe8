/*
 * Maps a conversation number to its script: 141 to 152 are trades, others try each family in turn.
 */
#include "conversations/inmate_scripts.h"

PromoScript InmateScriptFor(int promo) {
  if (promo >= 141 && promo <= 152) return TradeScriptFor(promo);
  if (PromoScript s = ReactionScriptFor(promo)) return s;
  if (PromoScript s = HaggleScriptFor(promo)) return s;
  if (PromoScript s = FightScriptFor(promo)) return s;
  return StandingScriptFor(promo);
}
