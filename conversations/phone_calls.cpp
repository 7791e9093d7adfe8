// Phone calls: the draw that decides what a ringing phone brings, answering it, and the calls
// themselves, a voice on the line with nobody in the scene speaking it.
#include "conversations/phone_calls.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "animation/animation_step.h"
#include "career/mission_tables.h"
#include "characters/pose_tables.h"
#include "characters/relationships.h"
#include "characters/relocation.h"
#include "conversations/inmate_kit.h"
#include "conversations/mission_scripts.h"
#include "conversations/script_kit.h"
#include "players/status.h"
#include "shell/frontend/link_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

// Face values written to pEyes; kFriendly is also handed to MakeSpeech for the user's own lines.
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kShoutTaunt = -12;
constexpr int kLessonPromo = 600;

// Each call: its stage-0 pages, the user's face on each, whether a choice follows, and the
// morale its end brings (after yes and after no for a choice); halving is kHalve.
constexpr int kHalve = -99999;
// A row has to agree with the switches below: each page from 1 to `pages` needs its case in
// OpeningLines, and a row with `choice` set needs entries in Labels and Reply.
struct CallRow {
  int number, pages;
  // Indexed by page - 1, so a call can have three pages at most; entries past `pages` stay zero
  // and go unread.
  int face[3];
  bool choice;
  // endNo counts just for a choice that was not answered yes. A call without a choice takes endYes
  // whatever negVerdict holds.
  int endYes, endNo;
};
// Zero morale means the effect happens elsewhere: 416 and 417 pay theirs in Reply, 421 halves
// morale on its third page, and 411 moves the gang in EndEffects. There is no row 409, so that
// number has no script.
constexpr CallRow kCalls[] = {
    {403, 2, {kFriendly, kFriendly}, false, 100, 0},
    {404, 3, {kFriendly, kFriendly, kFriendly}, false, 100, 0},
    {405, 2, {kFriendly, kFriendly}, false, 100, 0},
    {406, 1, {kNeutral}, true, 100, -100},
    {407, 1, {kNeutral}, true, 100, -100},
    {408, 2, {kFriendly, kFriendly}, false, 100, 0},
    {410, 1, {kFriendly}, false, 250, 0},
    {411, 1, {kNeutral}, false, 0, 0},
    {412, 1, {kFriendly}, false, 100, 0},
    {413, 1, {kFriendly}, false, 100, 0},
    {414, 2, {kFriendly, kFriendly}, true, 250, -250},
    {415, 2, {kFriendly, kFriendly}, true, 1000, -1000},
    {416, 2, {kFriendly, kFriendly}, true, 0, 0},
    {417, 2, {kFriendly, kFriendly}, true, 0, 0},
    {418, 1, {kFriendly}, false, -250, 0},
    {419, 2, {kFriendly, kFriendly}, false, 1000, 0},
    {420, 3, {kFriendly, kFriendly, kFriendly}, false, 1000, 0},
    {421, 3, {kFriendly, kFriendly, kHostile}, false, 0, 0},
    {422, 1, {kHostile}, false, kHalve, 0},
    {423, 2, {kNeutral, kHostile}, false, kHalve, 0},
    {424, 1, {kHostile}, false, kHalve, 0},
};

// The pointer refers to the static table, so it stays valid for good; callers must handle nullptr
// for an unknown number.
const CallRow* CallOf(int promo) {
  for (const CallRow& row : kCalls)
    if (row.number == promo) return &row;
  return nullptr;
}

// The promotional calls by weight, out of 140.
struct Weighted {
  int number, weight;
};
// The weights must add up to the 140 that DrawPhoneCall draws from: 23 + 4 x 26 + 13.
constexpr Weighted kAdverts[] = {{403, 23}, {404, 26}, {405, 26}, {406, 26}, {407, 26}, {408, 13}};

// The character goes through unsigned char because tolower is undefined for negative values, which
// accented letters can have where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
std::string Dollars(int n) { return "$" + DisplayFigure(n); }
// Folds the gender to 0 or 1, so Parent and Spouse can use it as an index without a further check.
int UserGender(const Game& g) { return g.charGender[std::clamp(g.gamChar, 0, kCharRows - 1)] == 1 ? 1 : 0; }
// Location 0, a number out of range and an unnamed location all read as "the prison", so the
// caller's sentence stays whole.
TextLine Place(const Game& g, int loc) {
  return loc >= 1 && loc <= kMaxLocations && !g.mapName[loc].empty() ? TextLine("the ", g.mapName[loc]) : TextLine("the prison");
}
// promoVariable means something different per call: a character for 410, 411 and 418, a weapon's
// stock number for 412, an item's for 413, and the earlier price for 416 and 417. Use this just
// for the first group; a value out of range gives 0.
int Caller(const Game& g) { return g.promoVariable >= 1 && g.promoVariable <= g.no_chars && g.promoVariable < kCharRows ? g.promoVariable : 0; }
std::string_view CallerName(const Game& g) { return g.promoName[3].empty() ? std::string_view("a mate") : g.promoName[3]; }
// The user's word for itself to its children: "Daddy" or "Mummy".
const std::string& Parent(const Game& g) { return g.textParent[static_cast<size_t>(4 + UserGender(g))]; }
std::string Spouse(const Game& g) { return Lower(g.textSpouse[static_cast<size_t>(UserGender(g))]); }
// Two lookups, stock number to type and type to name, each checked before it is used as an index;
// a failure in either falls back to the plain word.
std::string WeaponWord(const Game& g, int stock) {
  const int type = stock >= 1 && stock <= kMaxStockWeapons ? g.stock_weapType[stock] : 0;
  return type >= 1 && type <= kWeaponTypes && !g.weapName[type].empty() ? Lower(g.weapName[type]) : "weapon";
}
std::string ItemWord(const Game& g, int stock) {
  const int type = stock >= 1 && stock <= kMaxStockItems ? g.stock_iType[stock] : 0;
  return type >= 1 && type <= kItemTypes && !g.iName[type].empty() ? Lower(g.iName[type]) : "package";
}
int WeaponPlace(const Game& g, int stock) { return stock >= 1 && stock <= kMaxStockWeapons ? g.stock_weapLocation[stock] : 0; }
int ItemPlace(const Game& g, int stock) { return stock >= 1 && stock <= kMaxStockItems ? g.stock_iLocation[stock] : 0; }
int Rep(const Game& g) { return g.charStat[std::clamp(g.gamChar, 0, kCharRows - 1)][1]; }

// The price of the story (halved, in tens) or of the film rights (in hundreds), from the
// user's standing over 45.
int RightsPrice(const Game& g, int entry) {
  // The square makes the price climb steeply. At standing 70, over is 25: the story gives 625 / 2
  // = 312.5, rounded to 310, and the film 625, rounded to 600. At 52 the film's 49 rounds to 0, so
  // an offer can be nothing.
  const double over = Rep(g) - 45.0;
  return entry == 1 ? static_cast<int>(RoundOff(over * over / 2, 10)) : static_cast<int>(RoundOff(over * over, 100));
}

// The caller's lines for page `page` of the opening.
void OpeningLines(Game& g, int promo, int page, std::string& a, std::string& b) {
  const std::string& me = g.promoName[1];
  // Call and page are packed into one key, so page 2 of call 416 is case 4162. A key without a
  // case leaves both lines as they were.
  switch (promo * 10 + page) {
    case 4031: WriteLine(a, {"Hello, ", me, "? Tarmac Kings here."}); b = "Street racing, with fists."; break;
    case 4032: a = "Out now on every phone."; b = "Beats slopping out!"; break;
    case 4041: WriteLine(a, {"Hi ", me, ", got a minute?"}); b = "Ever run a football club?"; break;
    case 4042: a = "In Deep Freeze Derby you start"; b = "at the bottom of the ice league,"; break;
    case 4043: a = "and skate your way to the top."; b = "Look it up when you get out!"; break;
    case 4051: WriteLine(a, {"Psst, ", me, ". Coming soon:"}); b = "Canal Street Brawlers."; break;
    case 4052: a = "Barges, bikes and bust-ups."; b = "You heard it here first."; break;
    case 4061:
    case 4071: WriteLine(a, {"Hello, ", me, "! Want the latest"}); b = "news from the people who made this?"; break;
    case 4081: a = "This is a recorded message."; b = "Rooftop Rumble is out now."; break;
    case 4082: a = "Climb. Punch. Don't look down."; b = "Thank you for listening."; break;
    case 4101: WriteLine(a, {"It's ", CallerName(g), ". Fancy a catch-up?"}); WriteLine(b, {"I'm in ", Place(g, g.charLocation[Caller(g)]), "."}); break;
    case 4111:
      WriteLine(a, {"It's ", CallerName(g), ". All of ", GangName(g, Caller(g)), ","});
      WriteLine(b, {"in ", Place(g, g.charLocation[Caller(g)]), ". Now!"});
      break;
    case 4121: WriteLine(a, {"Word is there's a ", WeaponWord(g, g.promoVariable)}); WriteLine(b, {"lying about in ", Place(g, WeaponPlace(g, g.promoVariable)), "."}); break;
    case 4131: WriteLine(a, {"Heard there's a ", ItemWord(g, g.promoVariable)}); WriteLine(b, {"going spare in ", Place(g, ItemPlace(g, g.promoVariable)), "."}); break;
    case 4141:
    case 4151: WriteLine(a, {"Your lawyer here, ", me, "."}); b = "I've found a loophole."; break;
    case 4142: WriteLine(a, {"For ", Dollars(g.negPayOff), " I can get"}); b = "a day off your sentence."; break;
    case 4152: WriteLine(a, {"For ", Dollars(g.negPayOff), " I can get"}); b = "your sentence cut in half."; break;
    case 4161: WriteLine(a, {"Evening Chronicle here, ", me, "."}); WriteLine(b, {"About your ", CrimeName(g, g.gamChar), "..."}); break;
    case 4162: WriteLine(a, {"We'd pay ", Dollars(g.negPayOff), " for the story."}); b = "Your side, in your own words."; break;
    case 4171: WriteLine(a, {"Hello ", me, ", I make films."}); b = "Your life would be a blockbuster."; break;
    case 4172: WriteLine(a, {"I'll pay ", Dollars(g.negPayOff)}); b = "for the film rights."; break;
    case 4181: WriteLine(a, {"Is that ", g.charName[Caller(g)], "?"}); b = "Oh. Wrong number, sorry."; break;
    case 4191: a = "Hello love, it's home."; WriteLine(b, {"How are you keeping, ", me, "?"}); break;
    case 4192: a = "We all miss you."; b = "Keep your chin up."; break;
    case 4201: WriteLine(a, {"Hi, it's your ", Spouse(g), "."}); b = "The kids want a word."; break;
    case 4202: WriteLine(a, {"Hello, my darlings! It's ", Parent(g), "."}); b = "Are you being good?"; break;
    case 4203: WriteLine(a, {Parent(g), " misses you both."}); b = "I'll be home before you know it."; break;
    case 4211: a = "Hi! Radio phone-in here."; b = "Shout 'I'm a little teapot' for a prize!"; break;
    case 4212: a = "I'M A LITTLE TEAPOT!"; b = "...hello?"; break;
    case 4213: a = "Ha! The whole nick heard that."; b = "There's no prize, you muppet."; break;
    case 4221: a = "None of this is real."; b = "You're a few pixels in a game."; break;
    case 4231: WriteLine(a, {"It's your ", Spouse(g), ", ", me, "."}); b = "It's over. I've met someone else."; break;
    case 4232: a = "I'm taking the kids."; b = "Don't call. Goodbye."; break;
    case 4241: WriteLine(a, {"About that ", CrimeName(g, g.gamChar), "..."}); b = "It was me. Thanks for doing my time!"; break;
    default: break;
  }
}

// The user's own lines, where the user's player talks into the phone.
bool UserSpeaks(int promo, int page) { return (promo == 420 && page >= 2) || (promo == 421 && page == 2); }

// The prices in the labels come from negPayOff, so PhonePromos must set that before it calls this.
void Labels(Game& g, int promo) {
  switch (promo) {
    case 406:
    case 407: g.optionA = "Go on, then."; g.optionB = "No thanks."; break;
    case 414:
    case 415: g.optionA = "Do it."; WriteLine(g.optionB, {"Not for ", Dollars(g.negPayOff), "."}); break;
    case 416: WriteLine(g.optionA, {"Sold, for ", Dollars(g.negPayOff), "."}); g.optionB = "No comment."; break;
    case 417: WriteLine(g.optionA, {"It's yours for ", Dollars(g.negPayOff), "."}); g.optionB = "My life's not for sale."; break;
    default: break;
  }
}

// The reply after the choice, and what the answer does there and then.
void Reply(Game& g, int promo, int verdict, std::string& a, std::string& b) {
  const bool yes = verdict > 0;
  // The lines are rewritten on each pass through the reply page, while money, sentence, standing,
  // morale and links must change a single time; `fresh` guards all of those.
  const bool fresh = Once(g);
  switch (promo) {
    case 406:
    case 407:
      a = yes ? "Great! Look us up on" : "Suit yourself.";
      WriteLine(b, yes ? TextLine{(promo == 406 ? "Facebook" : "Twitter"), "."} : TextLine("Bye then."));
      if (yes && fresh) g.platform.OpenLink(promo == 406 ? kTitleLinks.socialPage : kTitleLinks.socialAccount);
      break;
    case 414:
    case 415:
      if (yes && fresh) {
        EarnMoney(g, -g.negPayOff);
        // The whole-number halving rounds down, so 81 days become 40. The change has to come
        // before the line below that quotes the new day of release.
        g.gamSentence = promo == 414 ? g.gamSentence - 1 : g.gamSentence / 2;
      }
      a = yes ? "Consider it done." : "Your funeral.";
      WriteLine(b, yes ? TextLine{"You're out on day ", std::to_string(g.gamSentence), "."} : TextLine("Enjoy the full stretch."));
      break;
    case 416:
    case 417: {
      // Turns 416 into 1, the story, and 417 into 2, the film: the index into gamRights and the
      // entry RightsPrice expects.
      const int entry = promo - 415;
      // Read from the copy taken as the call began, not from gamRights, which the sale below fills
      // in. With the live value, the next pass would take the new sale for an old one and switch
      // to the "Cheat!" reply.
      const int earlier = g.promoVariable;  // what these rights fetched before this call
      // Selling the same rights twice costs morale and pays nothing; the first price stays on
      // record.
      if (fresh && yes && earlier > 0) Mind(g, -100);
      if (fresh && yes && earlier <= 0) {
        Reputation(g, entry == 1 ? 1 : 5);
        EarnMoney(g, g.negPayOff);
        Mind(g, entry == 1 ? 500 : 1000);
        // Recorded in the same step as the payment, so a call cut short never leaves rights
        // paid for but unsold.
        g.gamRights[static_cast<size_t>(entry)] = g.negPayOff;
      }
      if (fresh && !yes) {
        Reputation(g, -1);
        Mind(g, -250);
      }
      if (!yes) {
        a = "Fair enough.";
        b = "Don't come crying to us later.";
      } else if (earlier > 0) {
        WriteLine(a, {"Hang on, you sold ", (entry == 1 ? "your story" : "the rights")});
        WriteLine(b, {"already, for ", Dollars(earlier), "! Cheat!"});
      } else if (entry == 1) {
        a = "Pleasure doing business. Front page:";
        WriteLine(b, {"'My ", CrimeName(g, g.gamChar), " hell'"});
      } else {
        a = "Wonderful! The cheque's";
        b = "in the post. Lights, camera...";
      }
      break;
    }
    default: break;
  }
}

// What the end of a call does, when the call runs to its end.
void EndEffects(Game& g, const CallRow& row) {
  // A verdict of 0 counts as no here, as it does in Reply.
  const bool yes = g.negVerdict > 0;
  const int morale = row.choice && !yes ? row.endNo : row.endYes;
  // kHalve has to be caught before Mind, which would otherwise take it as an enormous loss.
  if (morale == kHalve) HalveMind(g);
  else Mind(g, morale);
  if ((row.number == 414 || row.number == 415) && yes) g.gamDayHighlight = 25;
  if (row.number == 411) {
    // The whole gang gathers where the caller is; the user's own character stays put.
    const int caller = Caller(g);
    // Gang 0 means no gang. An invalid caller or one without a gang gives 0 and stops the loop, or
    // everyone without a gang would be moved.
    const int gang = caller > 0 ? g.charGang[caller] : 0;
    for (int c = 1; c <= g.no_chars && c < kCharRows && gang > 0; ++c)
      if (c != caller && c != g.gamChar && g.charGang[c] == gang) RelocateChar(g, c, g.charLocation[caller], 0, 0);
  }
}

// Runs once per frame while the call lasts. Stage 0 shows the opening pages; a call without a
// choice ends there. Otherwise stage 1 waits for negVerdict, which this script reads but does not
// set, and stage 2 shows the reply. EndEffects runs when the last page has ended, so a call cut
// short skips it.
void PhonePromos(Game& g) {
  const int promo = g.matchPromo;
  const CallRow* row = CallOf(promo);
  // Clearing matchPromo ends a conversation that has no row, before the pointer is used.
  if (row == nullptr) {
    g.matchPromo = 0;
    return;
  }
  const int user = User(g);
  // Setup on the very first frame, before a line or label is written, because both quote
  // negPayOff.
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) {
    if (promo == 410 || promo == 411 || promo == 418) DisplayPhoto(g, Caller(g));
    // These two fees match the bank balances DrawPhoneCall demands before it lets the lawyer ring.
    if (promo == 414) g.negPayOff = 100;
    if (promo == 415) g.negPayOff = 1000;
    if (promo == 416 || promo == 417) {
      g.negPayOff = RightsPrice(g, promo - 415);
      // Keeps the price of any earlier sale for Reply to compare with, since gamRights itself may
      // change during the call.
      g.promoVariable = g.gamRights[static_cast<size_t>(promo - 415)];
    }
  }
  if (row->choice) Labels(g, promo);
  // The page limit also keeps the face index below within the row.
  if (g.negStage == 0 && g.promoTim > 0 && g.promoPage <= row->pages) {
    const int page = g.promoPage;
    // User may give 0 when no player stands for the user, and then no face is set.
    if (user > 0) g.pEyes[user] = row->face[page - 1];
    OpeningLines(g, promo, page, g.promoLineA, g.promoLineB);
    if (UserSpeaks(promo, page)) MakeSpeech(g, user, 0, kFriendly, promo == 421 ? kShoutTaunt : 0);
    // The prank's penalty falls partway through its last page, once the laugh has been on screen
    // for a while, and not at the end of the call. Hanging up after this point does not undo it.
    if (promo == 421 && page == 3 && g.promoTim > 25 && Once(g)) {
      Reputation(g, -1);
      HalveMind(g);
    }
  }
  if (row->choice) {
    // Moves on to the choice once the last opening page is over.
    if (PastPage(g, 0, row->pages)) NextStage(g, 1);
    if (OnPage(g, 2, 1)) Reply(g, promo, g.negVerdict, g.promoLineA, g.promoLineB);
    if (Ended(g, 2, 1)) EndEffects(g, *row);
  } else if (Ended(g, 0, row->pages)) {
    EndEffects(g, *row);
  }
}

}  // namespace

// Later steps overwrite earlier ones, so their order is their priority: ordinary call or advert,
// lesson, gossip, mission, and last a pending result. Moving a step changes how often the others
// are heard.
int DrawPhoneCall(Game& g) {
  int number = Rnd(g, 410, 424);
  // Rnd gives its end values half the chance of the others, so 0 out of 0 to 8 comes up one time
  // in sixteen.
  if (Rnd(g, 0, 8) == 0) {
    int r = static_cast<int>(RandomDecimal(g, 0, 140));
    for (const Weighted& w : kAdverts) {
      // Set before the test, so a draw at the very top still lands on the last advert. A draw of
      // 50 goes 50 - 23 = 27, 27 - 26 = 1, and 1 is below 26, which picks 405.
      number = w.number;
      if (r < w.weight) break;
      r -= w.weight;
    }
  }
  const int userChar = std::clamp(g.gamChar, 0, kCharRows - 1);
  // A call that does not fit becomes 0, not a fresh draw, so the ring brings nothing unless a
  // later step fills it.
  if (number == 414 && (g.gamBank < 100 || g.gamDay >= g.gamSentence)) number = 0;
  // Dividing by 2.0 keeps the half day: with a sentence of 81 the limit is 40.5, so day 40 passes
  // and day 41 does not. Halving the sentence must leave a release day still to come.
  if (number == 415 && (g.gamBank < 1000 || g.gamDay >= g.gamSentence / 2.0)) number = 0;
  if (number == 424 && g.charCrime[userChar] < kFirstJokeCrime) number = 0;
  if (g.optTutorials > 0) {
    int r = Rnd(g, 0, 50);
    // Lessons 13 to 18 are dropped half the time, which makes them rarer than their neighbours.
    if (r >= 13 && r <= 18 && Rnd(g, 0, 1) == 0) r = 0;
    // Lesson r is conversation 600 + r, so 601 to 620; a draw above 20, or a lesson that is not
    // viable now, leaves the number alone.
    if (r >= 1 && r <= 20 && TutorialViable(g, r) == 1) number = kLessonPromo + r;
  }
  // A single draw serves both gossip ranges, so they exclude each other; 0, an end value, comes up
  // half as often as 1.
  const int r = Rnd(g, 0, 20);
  if (r == 0) number = Rnd(g, 171, 174);
  if (r == 1) number = Rnd(g, 181, 184);
  if (g.gamMission > 0) {
    // A client present in the scene can remind the user in person, so the phone does it when there
    // is no client, the client is absent, or the mission is the fight.
    const bool remote = g.missionClient <= 0 || FindCharacter(g, g.missionClient) == 0 || g.gamMission == kMissionFight;
    if (Rnd(g, 0, 1) == 0 && remote) number = kMissionReminderPromo;
  } else if (Rnd(g, 0, 2) == 0) {
    number = kMissionOfferPromo;
  }
  // Comes last so that a waiting result beats everything above, and is cleared here so that it
  // plays once.
  if (g.gamPhonePromo > 0) {
    number = g.gamPhonePromo;
    g.gamPhonePromo = 0;
  }
  return number;
}

// Stops the ring first, even when the player turns out to be invalid, and then treats the user and
// computer players separately.
void AnswerPhone(Game& g, int p, int w) {
  p = SafePlayer(p);
  w = SceneWeapon(g, w);
  if (w > 0) g.weapRinging[w] = 0;
  if (p == 0) return;
  g.pEyes[p] = kNeutral;
  // Drawing a call uses up a waiting mission result, so it must not happen for another player or
  // during a conversation; the result then stays for the user's next answer.
  if (p == g.matchPlayer && g.matchPromo == 0) {
    const int number = DrawPhoneCall(g);
    if (number > 0) TriggerPromo(g, 0, p, number);
  }
  // Player with no controller holds the phone pose for a random 30 to 300, stored in pTaunt and,
  // negated, as the starting animation time.
  if (g.pControl[p] == 0) {
    g.pTaunt[p] = Rnd(g, 30, 300);
    g.pTauntFrame[p] = kPosePhone;
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -g.pTaunt[p];
  }
}

// Checks the same table as PhonePromos, so a number gets a script exactly when it has a row.
PromoScript PhoneScriptFor(int promo) { return CallOf(promo) != nullptr ? PhonePromos : nullptr; }
