// The scripts of the conversations written so far, by number. A number with no entry here has
// nothing to say, and the engine ends it on its first frame.
#include "animation/career_calls.h"
#include "characters/relationships.h"
#include "conversations/announcements.h"
#include "conversations/conversations.h"
#include "conversations/inmate_scripts.h"
#include "conversations/mission_scripts.h"
#include "conversations/phone_calls.h"
#include "conversations/script_kit.h"
#include "conversations/warden_scripts.h"
#include "shell/game.h"

PromoScript PromoScriptFor(int promo) {
  switch (promo) {
    case 0: return CourtScripts;
    default: break;
  }
  if (promo >= 1 && promo <= 99) return AnnouncementScriptFor(promo);
  if (promo >= 300 && promo <= 399) return WardenScriptFor(promo);
  if (promo >= 101 && promo <= 199) return InmateScriptFor(promo);
  if (promo >= 400 && promo <= 499) return PhoneScriptFor(promo);
  return MissionScriptFor(promo);
}
