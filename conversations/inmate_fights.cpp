// Inmates answer what the user has just done to them or in front of them: blows, snatches,
// victims left for dead, gang mates and officers attacked, friends turned on, and sides taken.
#include <string>

#include "animation/career_calls.h"
#include "conversations/inmate_kit.h"
#include "conversations/inmate_scripts.h"
#include "objects/scene_weapons.h"
#include "players/status.h"

namespace {

constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kCrimeInsubordination = 1, kCrimeTheft = 6, kCrimeMurder = 13, kCrimeIndecency = 19;

// Struck by the user: one more and the user is dead.
void StruckBack(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"Do that again, ", g.promoName[1], ","}, "and it's the last thing you do.");
  if (AtFifty(g, 0, 1)) {
    View(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// The user attacked the speaker's friend.
void FriendAttacked(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, 0, {g.promoName[3], " is a mate of mine, ", g.promoName[1], "."}, "Lay off, or lay down.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// The user snatched the speaker's object; the speaker wants it back.
void Snatched(Game& g) {
  const int stock = TopicStock(g);
  const std::string thing = ObjectName(g, stock);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 186, {"That ", thing, " is mine, ", g.promoName[1], "."}, "Give it back or bleed.");
  ChoiceAfter(g, 1, "Fine, take it.", "Finders keepers.");
  if (SaidYes(g)) HandOver(g);
  if (Replying(g, 1)) {
    Speak(g, kHostile, 0, "Smart. Next time I take", {"more than the ", thing, "."});
    if (Once(g)) Reputation(g, -1);
    Fetch(g, stock);
    Calm(g);
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -8, "Then I'll keep coming", "till it's back in my hand.");
    Hostile(g);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      Mind(g, -250);
      if (g.pRole[Speaker(g)] == kRoleWarden) {
        RiskArrest(g, kCrimeTheft, stock, 2);
        RiskArrest(g, kCrimeInsubordination, 0, 2);
      }
    }
  }
  if (Ended(g, 2, 1)) Fetch(g, stock);
}

// The user nearly killed the third party.
void NearlyKilled(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, -8, {"You nearly did for ", g.promoName[3], ","}, {g.promoName[1], ". You animal."});
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), ThirdChar(g), 1);
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Relate(g, ThirdChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// The user killed the third party in front of the speaker.
void Killed(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -8, {"I saw you kill ", g.promoName[3], "."}, {"You'll pay with yours, ", g.promoName[1], "."});
  if (AtFifty(g, 0, 1)) {
    RiskArrest(g, kCrimeMurder, ThirdChar(g), 1);
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -1000);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// The speaker pulled through the user's attack and means to finish it the other way.
void Survived(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -16, {"You didn't finish me, ", g.promoName[1], "."}, "I'll finish you.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// The speaker nearly killed the user and is sorry for it.
void Sorry(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 92, {"Sorry, ", g.promoName[1], ". I lost my head."}, "My temper gets the better of me.");
  if (AtFifty(g, 0, 1)) {
    View(g, SpeakerChar(g), UserChar(g), 0);
    Calm(g);
    Mind(g, 250);
  }
  Ended(g, 0, 1);
}

// Struck by the user, the speaker names its gang.
void GangStruck(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, -16, {"I'm ", GangName(g, SpeakerChar(g)), ", ", g.promoName[1], "."}, "Hit one of us, fight us all.");
  if (AtFifty(g, 0, 1)) {
    View(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// The user attacked one of the speaker's gang.
void GangMateAttacked(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, -12, {g.promoName[3], " runs with ", GangName(g, SpeakerChar(g)), "."}, "We stand together. Remember it.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// A warden struck by the user, or who saw an officer struck.
void OfficerStruck(Game& g, const TextLine& a, const TextLine& b) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, g.matchPromo == 113 ? -5 : -12, a, b);
  if (AtFifty(g, 0, 1)) {
    View(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}
void WardenStruck(Game& g) {
  OfficerStruck(g, {"Strike an officer, ", g.promoName[1], "?"}, "Your stay just got a lot harder.");
}
void FellowOfficerStruck(Game& g) {
  OfficerStruck(g, {"Nobody touches my colleagues, ", g.promoName[1], "."}, "Every officer will hear of it.");
}

// A friend struck by the user.
void Betrayed(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"I thought we were mates, ", g.promoName[1], "."}, "Guess I thought wrong.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// The user spoiled the speaker's television.
void TelevisionSpoiled(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    Speak(g, kNeutral, 0, {"I was watching that, ", g.promoName[1], "."}, "Now I'll watch you bleed instead.");
    if (Once(g)) Relate(g, SpeakerChar(g), UserChar(g), -1);
    Hostile(g);
  }
  Ended(g, 0, 1);
}

// The user joined in against the speaker's opponent.
void ThanksForTheHelp(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, -5, {"Cheers for sorting ", g.promoName[3], "."}, "Had it coming, that one.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), 1);
    Relate(g, ThirdChar(g), UserChar(g), -1);
    Mind(g, 250);
  }
  Ended(g, 0, 1);
}

// The user butted into the speaker's fight.
void Interference(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {g.promoName[3], " was mine to deal with."}, "Keep your nose out of it.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 1);
}

// Struck mid-fight: the user had better not play the hero.
void NoHeroes(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"Playing the hero, ", g.promoName[1], "?"}, "Heroes die young in here.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Relate(g, ThirdChar(g), UserChar(g), 1);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// The speaker will settle the third party for the user.
void LeaveItToMe(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, -5, {"Leave ", g.promoName[3], " to me,"}, {g.promoName[1], ". I'll sort it."});
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), 1);
    Relate(g, ThirdChar(g), UserChar(g), -1);
    Mind(g, 250);
  }
  if (Ended(g, 0, 1) && g.promoActor[3] > 0) AlertPlayer(g, Speaker(g), g.promoActor[3]);
}

// Thanks for an object handed over, with a use in mind for it.
void ThanksForTheGift(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Speak(g, kFriendly, 0, {"This ", ObjectName(g, TopicStock(g)), "? Ta, ", g.promoName[1], "."}, "I know just who it's for.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), 1);
    Mind(g, 250);
  }
  Ended(g, 0, 1);
}

// Scorn for an object handed over, and a threat with it.
void ScornForTheGift(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, 0, {"Call this ", ObjectName(g, TopicStock(g)), " a gift, ", g.promoName[1], "?"}, "I'll wrap it round your head.");
  if (AtFifty(g, 0, 1)) {
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// The user relieved itself at the speaker.
void Relieved(Game& g) {
  const bool urine = g.matchPromo == 125;
  const std::string act = urine ? "piss" : "crap";
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, 0, {"You ", act, " near me, ", g.promoName[1], ","}, {"and I'll beat the ", act, " out of you."});
  if (AtFifty(g, 0, 1)) {
    Reputation(g, -1);
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) {
    if (g.charRole[SpeakerChar(g)] == kRoleWarden) RiskArrest(g, kCrimeIndecency, urine ? 1 : -1, 1);
    Hostile(g);
  }
}

}  // namespace

PromoScript FightScriptFor(int promo) {
  switch (promo) {
    case 101: return StruckBack;
    case 102: return FriendAttacked;
    case 103: return Snatched;
    case 104: return NearlyKilled;
    case 105: return Killed;
    case 106: return Survived;
    case 107: return Sorry;
    case 111: return GangStruck;
    case 112: return GangMateAttacked;
    case 113: return WardenStruck;
    case 114: return FellowOfficerStruck;
    case 115: return Betrayed;
    case 118: return TelevisionSpoiled;
    case 119: return ThanksForTheHelp;
    case 120: return Interference;
    case 121: return NoHeroes;
    case 122: return LeaveItToMe;
    case 123: return ThanksForTheGift;
    case 124: return ScornForTheGift;
    case 125:
    case 126: return Relieved;
    default: return nullptr;
  }
}
