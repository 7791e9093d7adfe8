// Inmates talking about other people and about the user's standing: a death the user caused,
// a verdict, romance and matchmaking, the onlookers of a new friend or enemy, and gossip about
// who is the best of a block or of the prison.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "characters/relationships.h"
#include "conversations/inmate_kit.h"
#include "conversations/inmate_scripts.h"
#include "shell/game.h"

namespace {

constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
int Gender(const Game& g, int chr) { return chr >= 1 && chr < kCharRows && g.charGender[chr] == 1 ? 1 : 0; }
// A pronoun of the third party from a word table: as stored at a line's start, else lower case.
std::string Pronoun(const Game& g, const std::array<std::string, 2>& table, bool start) {
  const std::string& word = table[static_cast<size_t>(Gender(g, ThirdChar(g)))];
  return start ? word : Lower(word);
}
std::string He(const Game& g, bool start = false) { return Pronoun(g, g.He, start); }
std::string His(const Game& g, bool start = false) { return Pronoun(g, g.His, start); }
std::string Him(const Game& g) { return Pronoun(g, g.Him, false); }
// The third party as the speaker names it, or a plain word when nobody was named.
std::string_view Third(const Game& g) { return g.promoName[3].empty() ? std::string_view("them") : g.promoName[3]; }
const std::string& Me(const Game& g) { return g.promoName[1]; }

// ---------------------------------------------------------------- a death and a verdict

// The speaker warms to the user, which lifts its standing and spirits.
void WarmsTo(Game& g) {
  Reputation(g, 1);
  Relate(g, SpeakerChar(g), UserChar(g), kFriend);
  Mind(g, 250);
}

// A friend of the dead blames the user and swears revenge.
void Avenger(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -8, {"You killed ", Third(g), ", ", Me(g), "."}, "My best friend. Gone.");
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -5, {He(g, true), " won't rest till you're dead."}, "Neither will I.");
  if (AtFifty(g, 0, 2)) {
    Reputation(g, 1);
    Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
    Mind(g, -1000);
  }
  if (Ended(g, 0, 2)) Hostile(g);
}

// An enemy of the dead thanks the user for it.
void Grateful(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 0, {"So you finished ", Third(g), " off."}, "I owe you one for that.");
  if (AtFifty(g, 0, 1)) WarmsTo(g);
  Ended(g, 0, 1);
}

// Back from court free: only an informer walks.
void Informer(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, "Walked out of court without a scratch?", "Nobody gets off clean. Grass!");
  if (AtFifty(g, 0, 1)) {
    Reputation(g, -1);
    Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
    Mind(g, -250);
  }
  if (Ended(g, 0, 1)) Hostile(g);
}

// Back from court convicted: one of us now.
void Convicted(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 0, {"Sent down for ", CrimeName(g, UserChar(g)), "?"}, {"Respect, ", Me(g), "."});
  if (AtFifty(g, 0, 1)) WarmsTo(g);
  Ended(g, 0, 1);
}

// ---------------------------------------------------------------- romance

// The speaker confesses its love and proposes.
void Romance(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 0, {"I can't keep it in any more, ", Me(g), "."}, "I think about you all day.");
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 481, "Be mine? We'd get through", "this stretch together.");
  ChoiceAfter(g, 2, {"I love you too, ", g.promoName[2], "."}, "Sorry, I don't feel the same.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "You've made me so happy!", "It's you and me now.");
    if (Once(g)) {
      Reputation(g, -10);
      Relate(g, SpeakerChar(g), UserChar(g), kPartner);
      Mind(g, 1000);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -16, "If I can't have you,", "nobody will. Watch your back.");
    Hostile(g);
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

// The speaker plays matchmaker for a friend. With nobody to match, there is nothing to say.
void Matchmaker(Game& g) {
  if (ThirdChar(g) == 0) {
    g.matchPromo = 0;
    return;
  }
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kNeutral, 0, {"Guess what, ", Me(g), "?"}, "Somebody's got a soft spot for you.");
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 481, {"It's ", Third(g), "!"}, "You two should get together.");
  ChoiceAfter(g, 2, {"Tell ", Him(g), " I'm interested."}, "Not my type, sorry.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "Brilliant! I knew it.", "I'll pass the word on.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, UserChar(g), SpeakerChar(g), kFriend);
      Relate(g, UserChar(g), ThirdChar(g), kPartner);
      Mind(g, 250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, {"Your loss! ", He(g, true), "'s too good for you."},
          {Third(g), " deserves a real ", Lower(g.textMan[static_cast<size_t>(Gender(g, UserChar(g)))]), "."});
    Hostile(g);
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
      Relate(g, ThirdChar(g), UserChar(g), kEnemy);
      Mind(g, -250);
    }
  }
  if (Ended(g, 2, 1)) Relate(g, SpeakerChar(g), ThirdChar(g), kFriend);
}

// ---------------------------------------------------------------- onlookers

// The older friend of the third party warns the user off.
void FirstFriend(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 16, {Third(g), " was my friend first,"}, {Me(g), "."});
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -8, "So back off.", "Find your own mates.");
  ChoiceAfter(g, 2, {"Keep ", Third(g), ", then."}, {Third(g), " is my friend too."});
  if (Replying(g, 1)) {
    Speak(g, kHostile, 0, {"Gave up ", Third(g), " that easy?"}, "No wonder nobody likes you.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, UserChar(g), ThirdChar(g), kEnemy);
      Relate(g, UserChar(g), SpeakerChar(g), kEnemy);
      Mind(g, -1000);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, {"Go near ", Third(g), " again"}, {"and ", He(g), "'ll be visiting you in hospital."});
    Hostile(g);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
    }
  }
  Ended(g, 2, 1);
}

// A friend of the third party welcomes the user for its sake.
void FriendOfAFriend(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 0, {"Any friend of ", Third(g), "'s is a friend of mine."}, {His(g, true), " mates are my mates, ", Me(g), "."});
  if (AtFifty(g, 0, 1)) WarmsTo(g);
  Ended(g, 0, 1);
}

// An enemy of the third party shares the user's grudge.
void CommonEnemy(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"Fell out with ", Third(g), ", ", Me(g), "?"}, {"Can't stand the sight of ", Him(g), "."});
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 481, "If there's trouble,", "I'm on your side.");
  if (AtFifty(g, 0, 2)) {
    Relate(g, SpeakerChar(g), UserChar(g), kFriend);
    Mind(g, 250);
  }
  Ended(g, 0, 2);
}

// An enemy of the third party disapproves of the new friendship.
void BadCompany(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"Why hang about with ", Third(g), ","}, {Me(g), "?"});
  if (OnPage(g, 0, 2)) Speak(g, kHostile, 0, "Stay friends with that snake", "and you're no friend of mine.");
  ChoiceAfter(g, 2, {"I'll drop ", Third(g), "."}, {"I'm sticking by ", Third(g), "."});
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "Good call.", "You'll be better off.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, UserChar(g), ThirdChar(g), kEnemy);
      Relate(g, UserChar(g), SpeakerChar(g), kFriend);
      Mind(g, -250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, {"Then you're ", His(g), " kind."}, "Same as the snake.");
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

// A friend of the user is jealous of the new friend.
void Jealous(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -16, {"What's so special about ", Third(g), "?"}, "I thought I was your mate.");
  ChoiceAfter(g, 1, {Third(g), "? I hardly know ", Him(g), "."}, "I can have more than one friend.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "Phew. That's alright then.", "Us two, like always.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, UserChar(g), ThirdChar(g), kEnemy);
      Mind(g, -250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Fine. Go on, then, you two-faced", "little rat.");
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

// A friend of the third party warns the user to leave it alone.
void HandsOff(Game& g) {
  LeadIn(g);
  ThirdPortrait(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -8, {"Leave ", Third(g), " alone, ", Me(g), "."}, "I mean it.");
  if (OnPage(g, 0, 2)) {
    Speak(g, kHostile, -16, {"Lay a finger on ", Him(g), " again"}, "and I'll break every one of yours.");
    Hostile(g);
  }
  if (AtFifty(g, 0, 2)) {
    Relate(g, SpeakerChar(g), UserChar(g), kEnemy);
    Mind(g, -250);
  }
  Ended(g, 0, 2);
}

// ---------------------------------------------------------------- who is the best

struct BestOf {
  const char* title;  // how the best of the stat is called
};
constexpr BestOf kBestOf[] = {{""}, {"the most feared"}, {"the strongest person"}, {"the most intelligent"}, {"the fastest person"}};

// Gossip, face to face or on the phone, about the best of a block or of the whole prison.
void TheBest(Game& g) {
  const int promo = g.matchPromo;
  const bool prison = promo >= 181;
  const int stat = std::clamp(promo - (prison ? 180 : 170), 1, 4);
  const int best = ThirdChar(g);
  const bool phone = Speaker(g) == 0;
  const bool user = best > 0 && best == UserChar(g);
  const bool self = best > 0 && !phone && best == SpeakerChar(g);
  LeadIn(g);
  if (best > 0 && !user && !self) ThirdPortrait(g);
  if (OnPage(g, 0, 1)) {
    const TextLine place = prison ? TextLine("the prison") : TextLine("the ", BlockName(g, g.charHome[best]));
    if (best == 0) {
      WriteLine(g.promoLineA, {"Funny thing, ", Me(g), ": nobody here is"});
      WriteLine(g.promoLineB, {kBestOf[stat].title, " of anything."});
    } else {
      const TextLine subject = user ? TextLine("you're") : self ? TextLine("I'm") : TextLine(Third(g), " is");
      WriteLine(g.promoLineA, {"Hey ", Me(g), ", did you know ", subject});
      WriteLine(g.promoLineB, {kBestOf[stat].title, " in ", place, "? ", std::to_string(g.charStat[best][stat]), "%!"});
    }
    // On the phone the voice has nobody in the scene to speak it.
    if (!phone) MakeSpeech(g, Speaker(g), User(g), kFriendly, 0);
  }
  if (Ended(g, 0, 1) && user) Mind(g, 2500);
}

}  // namespace

PromoScript ReactionScriptFor(int promo) {
  if ((promo >= 171 && promo <= 174) || (promo >= 181 && promo <= 184)) return TheBest;
  switch (promo) {
    case 153: return Avenger;
    case 154: return Grateful;
    case 155: return Informer;
    case 156: return Convicted;
    case 157: return Romance;
    case 158: return Matchmaker;
    case 159: return FirstFriend;
    case 160: return FriendOfAFriend;
    case 161: return CommonEnemy;
    case 162: return BadCompany;
    case 163: return Jealous;
    case 164: return HandsOff;
    default: return nullptr;
  }
}
