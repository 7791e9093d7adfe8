// The hearing: who says what before the judge, the verdict, and the sentence with its fines.
#include "career/court_hearings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "characters/crime_words.h"
#include "characters/names.h"
#include "conversations/conversations.h"
#include "conversations/script_kit.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

// Slot 3 is fixed for the judge. The other two speakers' slots come from g.matchPlayer and
// g.negVisitor in each hearing.
constexpr int kJudge = 3;
// Passed to Say as the speaker's expression, apart from the gesture number that follows it.
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
// A g.negTopic value that is no crime code. It has no row in kSentences and no word in textCrime,
// so CourtScripts sends it to FirstSentencing before anything is indexed by charge.
constexpr int kFirstSentencing = -1;
constexpr int kVerdictReaction = 30;  // frames a celebration or a disappointment shows
constexpr int kLingers = 10;          // frames the empty closing page counts before the court rises
constexpr const char* kPrison = "Greywater Penitentiary";  // the prison the judge sends people to

// How the sentence is reached, what it costs and what sounds as it is read.
enum SentenceKind { kAddOne, kAddDrawn, kOutright };
// SettleSentence works out kFine and kWeaponCost as an amount in g.negPayOff and takes it from the
// bank. kSeize has no amount: Trial empties the account itself on the page that reads the
// sentence.
enum Money { kNoMoney, kSeize, kFine, kWeaponCost };
enum Stamp { kSilent, kSignature, kCash };

// One charge's rules, read by Trial for the gestures and by SettleSentence for the days, the money
// and the sound. The spoken words are not here but in ChargeLines and SentenceLines, so a changed
// row may need its wording changed too.
struct SentenceRow {
  SentenceKind kind;
  // With kAddOne just lo is used and nothing is drawn. The other two kinds draw even when both
  // ends are equal, as for serial murder with 100 and 100.
  int lo, hi;        // the days drawn, Rnd(lo, hi)
  Money money;
  // Ten steps give a fine of 50 to 500, twenty give 50 to 1000, in fifties. It is read with kFine
  // alone and is 0 in the other rows.
  int fineSteps;     // a fine is 50 x Rnd(1, fineSteps)
  Stamp sound;
  // The index is the same as the part number given to ChargeLines, so gesture[2] goes with the
  // words of part 2.
  int gesture[4];    // the statement's, the reply's, the acquittal rebuke's, the conviction rebuke's
};

// By charge, 0 and 18 unused.
constexpr SentenceRow kSentences[20] = {
    {kAddOne, 1, 1, kNoMoney, 0, kSignature, {0, 0, 0, 0}},
    {kAddOne, 1, 1, kNoMoney, 0, kSignature, {0, 0, -8, -8}},        // 1 insubordination
    {kAddDrawn, 1, 5, kSeize, 0, kCash, {186, 0, -8, 0}},            // 2 conspiracy
    {kAddDrawn, 1, 5, kNoMoney, 0, kSignature, {0, 0, 0, 0}},        // 3 possession
    {kAddOne, 1, 1, kFine, 10, kCash, {0, -16, 0, -8}},              // 4 vandalism
    {kAddDrawn, 5, 10, kNoMoney, 0, kSignature, {0, -16, 0, 0}},     // 5 escaping
    {kAddDrawn, 1, 5, kWeaponCost, 0, kCash, {0, -16, -12, 0}},      // 6 theft
    {kAddDrawn, 5, 10, kNoMoney, 0, kSignature, {0, 0, -8, 0}},      // 7 rape
    {kAddDrawn, 5, 10, kFine, 20, kCash, {0, 0, 0, -8}},             // 8 arson
    {kAddDrawn, 1, 5, kNoMoney, 0, kSignature, {-5, 0, -5, 0}},      // 9 assault
    {kAddDrawn, 5, 10, kNoMoney, 0, kSignature, {0, -16, 0, 0}},     // 10 assault with a weapon
    {kAddDrawn, 5, 10, kNoMoney, 0, kSignature, {0, 0, 0, 0}},       // 11 grievous bodily harm
    {kAddDrawn, 5, 20, kNoMoney, 0, kSignature, {0, 0, 0, 0}},       // 12 attempted murder
    {kAddDrawn, 10, 50, kNoMoney, 0, kSignature, {0, 0, 0, 0}},      // 13 murder
    {kAddDrawn, 100, 100, kNoMoney, 0, kSignature, {0, 0, -8, -8}},  // 14 serial murder
    {kOutright, 5, 20, kNoMoney, 0, kSignature, {0, 0, 0, 0}},       // 15 terrorism
    {kOutright, 5, 10, kNoMoney, 0, kSignature, {0, 0, -12, 0}},     // 16 trespassing
    {kAddOne, 1, 1, kSeize, 0, kCash, {0, 0, 480, 0}},               // 17 dealing
    {kAddOne, 1, 1, kNoMoney, 0, kSignature, {0, 0, 0, 0}},
    {kAddOne, 1, 1, kNoMoney, 0, kSilent, {0, 0, 0, 1074}},          // 19 public urination
};

// Keeps the index into kSentences within its 20 rows. Row 18 exists to hold charge 19 at its own
// index, and a topic of 0 or 18 is turned away here although it has a row.
bool Triable(int charge) { return (charge >= 1 && charge <= 17) || charge == kCrimePublicUrination; }

// The cast to unsigned char matters: std::tolower is undefined for a negative value, which a char
// beyond ASCII can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Everything the lines name, gathered for the frame that needs them.
struct Case {
  // Copied from g.negTopic, so it is -1 during the first sentencing and a triable charge in a
  // trial.
  int charge = 0;
  std::string user, warden, official, full;  // the user as the judge names him, the warden likewise
  std::string he, his, him;                  // the user's pronouns, lower case
  std::string wardenHim;
  std::string object;                        // the weapon, item, gang or place, "" when none
  // Set for the charges that have a person as their object, and then only if the warrant named
  // one. Otherwise it stays 0 and victimName falls back to general words.
  int victim = 0;                            // a checked roster character, 0 none
  std::string victimName, vhe, vhis, vhim;
  int victimRole = 1;
  // Lets the warden speak in the first person for charges 11 and 12, instead of naming himself as
  // somebody else.
  bool self = false;                         // the arresting warden is the victim
};

// The result is used as an index into the pronoun tables. Character 0 and every gender value but 1
// give 0, so a missing character still gets a pronoun.
int GenderOf(const Game& g, int c) { return c > 0 && g.charGender[c] == 1 ? 1 : 0; }

// Builds the whole case afresh from the game's state on each call and keeps nothing between
// frames. A figure that must outlast the frame, such as the days drawn, therefore lives in g and
// not in Case.
Case MakeCase(Game& g) {
  Case k;
  k.charge = g.negTopic;
  k.user = g.promoName[ScenePlayer(g, g.matchPlayer)];
  k.warden = g.promoName[ScenePlayer(g, g.negVisitor)];
  // Either may be 0 when the id does not pass RosterChar. The full and official names then fall
  // back to the names the conversation already holds.
  const int u = RosterChar(g.gamChar), w = RosterChar(g.negChar);
  k.full = u > 0 ? g.charName[u] : k.user;
  k.official = w > 0 ? OfficialName(g, w) : k.warden;
  const int ug = GenderOf(g, u), wg = GenderOf(g, w);
  k.he = Lower(g.He[ug]);
  k.his = Lower(g.His[ug]);
  k.him = Lower(g.Him[ug]);
  k.wardenHim = Lower(g.Him[wg]);
  // The warrant's object is checked before it names anything: a stale or damaged id names nothing.
  k.object = ChargeObject(g, k.charge, g.gamWarrantVariable);
  // Charge 10 is left out although it is an assault: its lines name the weapon used and not the
  // person hurt, so its warrant object is not read as a roster character.
  const bool victimCharge = k.charge == 7 || k.charge == 9 || (k.charge >= 11 && k.charge <= 13);
  // An empty object means the id named nobody, so the victim's record is left unread and the lines
  // say "the victim" instead.
  if (victimCharge && !k.object.empty()) {
    k.victim = RosterChar(g.gamWarrantVariable);
    k.victimName = k.object;
    // Holds a role read from the roster to 1..3, the span the role branches of charge 9 choose
    // from.
    k.victimRole = std::clamp(g.charRole[k.victim], 1, 3);
    k.self = k.victim == w;
  } else if (victimCharge) {
    k.victimName = "the victim";
  }
  // Without a victim this is the gender index 0, so the three pronouns are filled in every case.
  const int vg = GenderOf(g, k.victim);
  k.vhe = Lower(g.He[vg]);
  k.vhis = Lower(g.His[vg]);
  k.vhim = Lower(g.Him[vg]);
  return k;
}

// For a pronoun that opens a sentence, "he" becoming "He". An empty string comes back as it was,
// since it has no first letter to change.
std::string Cap(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

// The fallback is a general word that still fits the sentence, so a charge with no known object
// reads "broke the furniture" and leaves no gap.
std::string Thing(const Case& k, const char* fallback) { return k.object.empty() ? std::string(fallback) : k.object; }

// A place by its name, with the article the prison's rooms take.
std::string Place(const Game& g, const Case& k) {
  // Tested first because an empty object means the location was not recognised, and the number
  // below would then say nothing useful about the article.
  if (k.object.empty()) return "the prison";
  const int loc = g.gamWarrantVariable;
  // Locations 1 to kMainHall are spoken of with "the"; a number beyond that range gives the bare
  // name.
  return loc >= 1 && loc <= kMainHall ? "the " + k.object : k.object;
}

// The two lines of one speech page, first and second. Either may be empty, and the default cases
// return both empty.
struct Pair {
  std::string a, b;
};

// What is said by charge: 0 the warden's statement, 1 the user's reply, 2 the judge to the
// warden on an acquittal, 3 the judge to the user on a conviction.
Pair ChargeLines(const Game& g, const Case& k, int part) {
  const std::string& U = k.user;
  const std::string& W = k.warden;
  const std::string& V = k.victimName;
  // Worked out whatever the charge, so it may hold a gang's, a person's or a place's name. Only
  // the lines of charges 3, 6, 10 and 17 use it, where the object is a thing carried or traded.
  const std::string weapon = Thing(k, "weapon");
  // Charge and part are folded into one number, which is unique while part stays in 0..3: charge
  // 9, part 2 is 9 * 4 + 2 = 38, and charge 10 starts at 40. A fifth part would run into the next
  // charge.
  switch (k.charge * 4 + part) {
    case 1 * 4 + 0: return {"This one defies authority, Your Honour.", "Refuses every order we give."};
    case 1 * 4 + 1: return {W + " is a control freak.", "Nothing I do ever satisfies " + k.wardenHim + "."};
    case 1 * 4 + 2: return {W + ", this is a petty squabble.", "It's not worth this court's time."};
    case 1 * 4 + 3: return {"You will obey the wardens, " + U + ".", "You are there to learn respect."};
    case 2 * 4 + 0: return {U + " runs with " + Thing(k, "a gang") + ",", "and they conspire against this prison."};
    case 2 * 4 + 1: return {"I've never heard of " + Thing(k, "any gang") + ".", "Aren't they some old band?"};
    case 2 * 4 + 2: return {W + ", you have no friends.", "That's no reason others can't have any."};
    case 2 * 4 + 3: return {U + ", you belong to a dangerous outfit", "that breeds nothing but crime."};
    case 3 * 4 + 0: return {"I caught " + U + " with a " + weapon + ",", "which is forbidden in the prison."};
    case 3 * 4 + 1: return {"I found that " + weapon + "!", "I was taking it to the wardens."};
    case 3 * 4 + 2: return {"What matters is that the " + weapon, "was taken before anyone got hurt."};
    case 3 * 4 + 3: return {"A prisoner has no business carrying", "a " + weapon + ", " + U + "."};
    case 4 * 4 + 0: return {U + " has no respect for prison property.", Cap(k.he) + " broke the " + Thing(k, "furniture") + "."};
    case 4 * 4 + 1: return {"I only broke the " + Thing(k, "furniture") + " because", "I was thrown into it! I'm the victim here!"};
    case 4 * 4 + 2: return {W + ", how could you let a prisoner", "break the " + Thing(k, "furniture") + "?"};
    case 4 * 4 + 3: return {"You're not there to do more damage, " + U + ".", "That " + Thing(k, "furniture") + " was worth more than you."};
    case 5 * 4 + 0: return {U + " thinks " + k.he + "'s too good for prison.", "We caught " + k.him + " escaping."};
    case 5 * 4 + 1: return {"I wasn't escaping, Your Honour.", "I got lost on the way back to my cell."};
    case 5 * 4 + 2: return {"Had " + k.he + " escaped, " + k.he + " wouldn't be here.", "Be glad " + k.he + "'s back, officer."};
    case 5 * 4 + 3: return {"The only way out, " + U + ",", "is to serve your sentence."};
    case 6 * 4 + 0: return {"I caught " + U + " stealing a " + weapon + ".", Cap(k.he) + " can't keep " + k.his + " hands to " + k.him + "self."};
    case 6 * 4 + 1: return {"I wasn't stealing that " + weapon + ".", "I was taking back my own!"};
    case 6 * 4 + 2: return {"Sharing toys among children isn't my job.", "I don't care who has the " + weapon + "."};
    case 6 * 4 + 3: return {"Prison only puts more temptation", "in your way, " + U + "."};
    case 7 * 4 + 0: return {"This one takes liberties with other people.", "Practically raped " + V + "."};
    case 7 * 4 + 1: return {"Nobody tried to rape " + V + ".", "A fight turned ugly, that's all."};
    case 7 * 4 + 2: return {W + ", your lewd imagination", "sees rapes that never happened."};
    case 7 * 4 + 3: return {"You treated " + V + " like", "your own property, " + U + "."};
    case 8 * 4 + 0: return {U + " is a pyromaniac who nearly killed us all.", "I caught " + k.him + " starting a fire."};
    case 8 * 4 + 1: return {"I was putting that fire out,", "not starting it!"};
    case 8 * 4 + 2: return {"There's no evidence that fire was", "anything more than an accident."};
    case 8 * 4 + 3: return {"You played with fire, " + U + ",", "and nearly burnt the place down."};
    case 9 * 4 + 0:
      // For charge 9 each part has three wordings by the victim's role. The last return takes
      // whatever role the two tests above it leave, so a case always has words.
      if (k.victimRole == kRoleCivilian) return {U + " attacked a member of the public!", "Out of nowhere, Your Honour."};
      if (k.victimRole == kRoleWarden) return {"Even the wardens aren't safe from " + k.him + ".", Cap(k.he) + " went for one of our own."};
      return {U + " is growing aggressive.", "I caught " + k.him + " fighting another inmate."};
    case 9 * 4 + 1:
      if (k.victimRole == kRoleCivilian) return {"That member of the public attacked me!", "I was defending myself."};
      if (k.victimRole == kRoleWarden) return {"The wardens start the fights,", "then complain when they lose."};
      return {"Somebody had to do the wardens' job.", "It's anarchy in there!"};
    case 9 * 4 + 2:
      if (k.victimRole == kRoleCivilian) return {"People outside always claim the inmates", "have hurt their feelings."};
      if (k.victimRole == kRoleWarden) return {"Only your pride was hurt, " + W + ".", "Learn to give as good as you get."};
      return {"Inmates fighting? In a prison?", "That's to be expected, officer."};
    case 9 * 4 + 3:
      if (k.victimRole == kRoleCivilian) return {"The public must not be touched, " + U + ".", "They could sue the prison!"};
      if (k.victimRole == kRoleWarden) return {"The wardens keep you prisoners safe.", "They needn't take your abuse, " + U + "."};
      return {"You're an inmate, " + U + ",", "not a cage fighter. Leave that to the wardens."};
    case 10 * 4 + 0: return {U + " is an animal, Your Honour.", Cap(k.he) + " went at people with a " + weapon + "."};
    case 10 * 4 + 1: return {"I never meant to hurt anyone.", "I had that " + weapon + " when they jumped me."};
    case 10 * 4 + 2: return {"Carrying a " + weapon + " doesn't mean", "meaning to use it as a weapon."};
    case 10 * 4 + 3: return {"No fighting at all, " + U + ", let alone", "with a " + weapon + ". Someone could've been hurt."};
    case 11 * 4 + 0:
      // When the arresting warden is the one hurt, the speaker and the victim are the same person
      // and the line for a third party would read wrongly.
      if (k.self) return {"My doctors say I'm scarred for life,", "and " + U + " did it."};
      return {V + " is scarred for life", "by what " + U + " did to " + k.vhim + "."};
    case 11 * 4 + 1: return {"I never did that to " + V + ".", Cap(k.vhe) + " always looked odd."};
    case 11 * 4 + 2: return {"Scarred for life? An exaggeration.", V + " looks fine to me."};
    case 11 * 4 + 3: return {"You're there to improve your own life, " + U + ",", "not to ruin other people's."};
    case 12 * 4 + 0:
      if (k.self) return {"I was left fighting for my life", "after " + U + " tried to kill me."};
      return {V + " was left fighting for " + k.vhis + " life", "after " + U + " tried to kill " + k.vhim + "."};
    case 12 * 4 + 1: return {"I never meant it to go that far.", "A disagreement got out of hand."};
    case 12 * 4 + 2: return {W + ", you're being over-dramatic.", "Nobody was ever in danger of dying."};
    case 12 * 4 + 3: return {"You meant to kill " + V + ", " + U + ".", "Only a miracle saved " + k.vhim + "."};
    case 13 * 4 + 0: return {U + " is a psycho who showed " + V, "no mercy and took " + k.vhis + " life."};
    case 13 * 4 + 1: return {"I was the last to see " + V + " alive,", "but I never killed " + k.vhim + "."};
    case 13 * 4 + 2: return {W + ", you want a scapegoat,", "when you're the one who let " + V + " die."};
    case 13 * 4 + 3: return {"You murdered " + V + ",", "in cold blood, " + U + ", and hid it."};
    case 14 * 4 + 0: return {U + " is a deranged psychopath,", "behind death after death in there."};
    case 14 * 4 + 1: return {"It's pure chance I'm around", "whenever people die."};
    case 14 * 4 + 2: return {"So why do so many people die", "on your watch, " + W + "?"};
    case 14 * 4 + 3: return {U + ", you kill in cold blood", "without a shred of remorse."};
    case 15 * 4 + 0: return {U + " is a dangerous terrorist.", "I caught " + k.him + " setting off explosions."};
    case 15 * 4 + 1: return {"I got caught in the blast,", "but I never set it off!"};
    case 15 * 4 + 2: return {"Whatever explodes in that prison is down to", k.official + ", for letting it be there."};
    case 15 * 4 + 3: return {U + ", you might have killed", "yourself and others, never mind the damage."};
    case 16 * 4 + 0: return {k.full + " can't stay away.", "I caught " + k.him + " trespassing in " + Place(g, k) + "."};
    case 16 * 4 + 1: return {"I'm shocked at how the visitors", "of your prisoners are treated!"};
    case 16 * 4 + 2: return {k.full + " is a good citizen now,", "and " + k.he + " sets the prisoners an example."};
    case 16 * 4 + 3: return {k.full + ", once released, you should", "stay out of prison, not break back in."};
    case 17 * 4 + 0: return {U + " is quite the entrepreneur.", "I caught " + k.him + " dealing " + Pluralize(weapon) + "."};
    case 17 * 4 + 1: return {"What's the point of " + Pluralize(weapon), "if you can't share them with friends?"};
    case 17 * 4 + 2: return {"With " + U + "'s head for business,", W + " would make a better warden."};
    case 17 * 4 + 3: return {U + ", " + Pluralize(weapon) + " are not", "for inmates to buy and sell."};
    case 19 * 4 + 0: {
      // For this charge the warrant variable is no id: its sign alone picks the word, above zero
      // for the first and zero or below for the second.
      const char* act = g.gamWarrantVariable > 0 ? "urinating" : "defecating";
      return {U + " isn't even potty trained.", "I caught " + k.him + " " + act + " on the floor."};
    }
    case 19 * 4 + 1: return {"I didn't want to!", "I was caught short with nowhere to go."};
    case 19 * 4 + 2: return {W + ", needing the toilet is no crime.", "Nobody fussed when you soiled yourself."};
    case 19 * 4 + 3: return {"Use the bathroom, " + U + ",", "or at least a toilet, or a tissue!"};
    default: return {};
  }
}

// A number of days, a single one said as such.
std::string Days(int n) { return n == 1 ? std::string("a single day") : std::to_string(n) + " days"; }
std::string Dollars(int n) { return "$" + DisplayFigure(n); }

// The words of the sentence, by charge, with the days added and the new end day.
Pair SentenceLines(const Game& g, const Case& k, int days) {
  // Both this figure and the fine come from what SettleSentence has stored in g, so it must run
  // before these lines are built or they would quote values from before the sentence.
  const std::string end = "day " + DisplayFigure(g.gamNewSentence) + ".";
  const std::string fine = Dollars(g.negPayOff);
  switch (k.charge) {
    // Charges 1, 4, 17 and 19 say "one more day" in fixed words, which agrees with their kAddOne
    // rows of a single day. Raising the days in such a row would not change what the judge says.
    case 1: return {"You'll serve one more day,", "for the one you wasted in here."};
    case 2: return {"Your bank account is seized,", "and I add " + Days(days) + " to your sentence."};
    case 3: return {"I add " + Days(days) + " to your sentence,", "so we can keep an eye on you."};
    case 4: return {"You're fined " + fine + " for the damage,", "and you'll serve one more day."};
    case 5: return {"Your release is now further off.", "You'll serve until " + end};
    case 6: return {"I add " + Days(days) + " to your sentence,", "and you'll pay " + fine + " for a new " + Thing(k, "weapon") + "."};
    case 7: return {"You are a threat to others.", "You'll serve until " + end};
    case 8: return {"You'll serve until " + end, "And you're fined " + fine + " for the damage."};
    case 9: return {"Violence shows no progress.", "I add " + Days(days) + ", so you can calm down."};
    case 10: return {"This is a serious breach.", "You'll serve until " + end};
    case 11:
    case 12: return {"Such depraved conduct keeps you locked up.", "I add " + Days(days) + "."};
    case 13: return {"Your rehabilitation has only begun.", "You'll serve until " + end};
    // The row still adds 100 days to the sentence; the line just names no figure.
    case 14: return {"No number of days would do.", "You'll spend the rest of your life inside."};
    case 15: return {"You're a threat to yourself and others.", "You'll serve until " + end};
    case 16: return {"You want so badly to be locked up?", "Then we'll keep you " + std::to_string(days) + " days."};
    case 17: return {"Your profits are seized,", "and you'll serve one more day."};
    case 19: return {"You need potty training.", "You'll serve one more day."};
    default: return {};
  }
}

void Speak(Game& g, int who, int to, int expression, int gesture, const Pair& p) {
  Say(g, who, to, expression, gesture, p.a, p.b);
}

// A verdict reaction: a celebration or a disappointment, held for a while.
void React(Game& g, int slot, const int* pool, int length) {
  // An empty pool has to stop here: the index range would be 0 to -1, for which std::clamp is
  // undefined and no element exists. A slot without a player is left alone too.
  if (ScenePlayer(g, slot) == 0 || length <= 0) return;
  g.pTaunt[slot] = kVerdictReaction;
  g.pTauntFrame[slot] = pool[std::clamp(Rnd(g, 0, length - 1), 0, length - 1)];
}
void Celebrate(Game& g, int slot) { React(g, slot, g.libCelebrate.data(), static_cast<int>(g.libCelebrate.size())); }
void Disappoint(Game& g, int slot) { React(g, slot, g.libDisappoint.data(), static_cast<int>(g.libDisappoint.size())); }

// The sentence of a conviction, read and settled on the page that reads it.
int SettleSentence(Game& g, const SentenceRow& row) {
  // Run this once per conviction. It draws at random and takes money from the bank, so a second
  // call would change the sentence already being read and charge the user again.
  int days = row.lo;
  if (row.kind != kAddOne) days = Rnd(g, row.lo, row.hi);
  // Stored before the lines are made, since several of them quote the end day. The user's present
  // sentence, g.gamSentence, is not altered here.
  g.gamNewSentence = SentenceEnd(g, days, row.kind == kOutright);
  if (row.money == kFine) {
    g.negPayOff = 50 * Rnd(g, 1, row.fineSteps);
  } else if (row.money == kWeaponCost) {
    const int id = g.gamWarrantVariable;
    // The stock id comes from the warrant and may be stale, so it is checked against the stock in
    // use and the table's size before it indexes stock_weapType. An unknown id gives type 0, and
    // the cost is then 0.
    const bool known = id >= 1 && id <= std::min(g.weapStock, kMaxStockWeapons);
    const int type = known ? g.stock_weapType[id] : 0;
    g.negPayOff = type >= 1 && type <= kWeaponTypes ? g.weapCost[type] : 0;
  }
  // There is no floor at zero: a bank of 300 less a fine of 500 stands at -200. The test also
  // keeps an amount left in g.negPayOff from being charged with a sentence that carries none.
  if (row.money == kFine || row.money == kWeaponCost) g.gamBank -= g.negPayOff;
  if (row.sound == kSignature) ProduceSound(g, g.sSignature, 0, 0, 1);
  if (row.sound == kCash) ProduceSound(g, g.sCash, 0, 0, 1);
  return days;
}

// The first sentencing: the judge reads out the crime and the sentence the career began with.
void FirstSentencing(Game& g, const Case& k) {
  // Four pages, all in stage 0. Nothing is drawn or charged: the judge reads g.gamSentence as it
  // already stands, and SettleSentence is not used.
  const int user = g.matchPlayer, warden = g.negVisitor;
  const int u = RosterChar(g.gamChar);
  // Holds the crime to 0..kMaxCrime before it indexes textCrime. A missing character or a code out
  // of range falls to entry 0.
  const int crime = u > 0 && g.charCrime[u] >= 0 && g.charCrime[u] <= kMaxCrime ? g.charCrime[u] : 0;
  if (OnPage(g, 0, 1))
    Say(g, kJudge, user, kNeutral, 0, {k.full, ", this court has heard you"}, {"stand accused of ", g.textCrime[crime], "."});
  if (OnPage(g, 0, 2)) {
    Say(g, kJudge, user, kHostile, -8, "I find you guilty, and sentence you",
        {"to ", DisplayFigure(g.gamSentence), " days at ", kPrison, "."});
    // The lines above are given on every frame of the page, but the sounds and the user's reaction
    // must start a single time or they would restart each frame.
    if (Once(g)) {
      ProduceSound(g, g.sJeer, 0, 0, 0.25);
      ProduceSound(g, g.sSignature, 0, 0, 1);
      Disappoint(g, user);
    }
  }
  if (OnPage(g, 0, 3)) Say(g, kJudge, user, kHostile, 0, "Your stay may be short, but it will be harsh.", "You'll be lucky to survive it.");
  if (OnPage(g, 0, 4))
    Say(g, kJudge, warden, kHostile, -12, {k.official, ", take ", k.him, " away."}, {"Get ", k.him, " out of my sight."});
  if (PastPage(g, 0, 4)) g.go = kGoOn;
}

// The opening of a trial: the judge names the accused by role and calls the arresting officer.
void Introduction(Game& g, const Case& k) {
  const int user = g.matchPlayer, warden = g.negVisitor;
  if (OnPage(g, 0, 1)) {
    const int u = RosterChar(g.gamChar);
    // A user who is not in the roster is addressed as a prisoner, with the prison name left blank.
    const int role = u > 0 ? g.charRole[u] : kRoleInmate;
    std::string who = "Prisoner " + (u > 0 ? PrisonName(g, u) : std::string("")) + ", " + k.full + ",";
    if (role == kRoleCivilian) who = k.full + ", member of the public,";
    if (role == kRoleWarden) who = k.official + ", member of staff,";
    Say(g, kJudge, user, kNeutral, 0, who, {"you stand accused of ", g.textCrime[k.charge], "."});
  }
  if (OnPage(g, 0, 2)) {
    const int w = RosterChar(g.negChar);
    Say(g, kJudge, warden, kFriendly, 0, {(w > 0 ? g.charName[w] : k.official), ", you made the arrest."},
        "Tell the court what happened.");
  }
  if (PastPage(g, 0, 2)) NextStage(g, 1);
}

// Runs a trial by g.negStage: 0 introduces it, 1 hears the warden and then the user, 2 gives the
// verdict, 3 tells the loser off and, on a conviction, passes sentence. The stage tests are
// separate and in rising order, so a stage raised during a call is seen by the later tests of the
// same call.
void Trial(Game& g, const Case& k) {
  const int user = g.matchPlayer, warden = g.negVisitor;
  // Safe to index only because CourtScripts has already passed the charge through Triable.
  const SentenceRow& row = kSentences[k.charge];
  if (g.negStage == 0) Introduction(g, k);
  if (g.negStage == 1) {
    if (OnPage(g, 1, 1)) Speak(g, warden, kJudge, kHostile, row.gesture[0], ChargeLines(g, k, 0));
    if (OnPage(g, 1, 2)) Speak(g, user, kJudge, kHostile, row.gesture[1], ChargeLines(g, k, 1));
    if (PastPage(g, 1, 2)) NextStage(g, 2);
  }
  if (g.negStage == 2) {
    // The draw on this page gives 1 - 2 * 0 = 1 for an acquittal or 1 - 2 * 1 = -1 for a
    // conviction, never 0, so the sign alone decides the pages that follow.
    if (OnPage(g, 2, 1)) {
      Say(g, kJudge, warden, kNeutral, -28, "Having heard both sides and the evidence,", "this court rules in favour of...");
      // Drawn afresh each frame: whatever stands when the page turns is the verdict.
      g.negVerdict = 1 - 2 * Rnd(g, 0, 1);
    }
    if (OnPage(g, 2, 2)) {
      // Read on the page after the draw, where g.negVerdict is no longer redrawn, so the words,
      // faces and sounds below all agree.
      const bool acquitted = g.negVerdict > 0;
      if (acquitted) Say(g, kJudge, user, kFriendly, 481, {"...the defence! ", k.full, ","}, "the charge against you is dismissed.");
      else Say(g, kJudge, warden, kFriendly, 481, "...the prosecution! Well done,", {k.official, "."});
      // Set on every frame of the page, 3 for the side that won and 1 for the side that lost, and
      // only for a slot that has a player.
      if (ScenePlayer(g, user) > 0) g.pEyes[user] = acquitted ? 3 : 1;
      if (ScenePlayer(g, warden) > 0) g.pEyes[warden] = acquitted ? 1 : 3;
      // Celebrate and Disappoint pick a random pose and reset its countdown, so calling them every
      // frame would make both figures flicker between poses.
      if (Once(g)) {
        ProduceSound(g, acquitted ? g.sCheer : g.sJeer, 0, 0, 0.25);
        if (acquitted) {
          Celebrate(g, user);
          Disappoint(g, warden);
        } else {
          Disappoint(g, user);
          Celebrate(g, warden);
        }
      }
    }
    if (PastPage(g, 2, 2)) NextStage(g, 3);
  }
  if (g.negStage == 3) {
    // An acquittal has one spoken page and a conviction two, which is why the two branches wait
    // for different closing pages.
    if (g.negVerdict > 0) {
      if (OnPage(g, 3, 1))
        Speak(g, kJudge, warden, k.charge == 3 ? kFriendly : kHostile, row.gesture[2], ChargeLines(g, k, 2));
      // Page 2 has no lines here: it is the empty page after the rebuke, and the hearing ends once
      // its count passes kLingers.
      if (g.promoPage == 2 && g.promoTim > kLingers) g.go = kGoOn;
    } else {
      if (OnPage(g, 3, 1)) Speak(g, kJudge, user, kHostile, row.gesture[3], ChargeLines(g, k, 3));
      if (OnPage(g, 3, 2)) {
        // The days are kept in g.promoVariable because the lines below are rebuilt each frame and
        // must go on quoting the same draw. This has to come before SentenceLines, which also
        // reads the end day and the fine.
        if (Once(g)) g.promoVariable = SettleSentence(g, row);
        // Repeated on each frame of the page, which does no harm as the result is the same. Only a
        // positive balance is taken: a user already at -200 keeps the debt.
        if (row.money == kSeize && g.gamBank > 0) g.gamBank = 0;
        Speak(g, kJudge, user, kHostile, 0, SentenceLines(g, k, g.promoVariable));
      }
      // One page later than for an acquittal, since the sentence takes page 2.
      if (g.promoPage == 3 && g.promoTim > kLingers) g.go = kGoOn;
    }
  }
}

}  // namespace

// Works out the last day without storing it. An inmate on day 12 serving until day 40 who is given
// 7 days ends on day 47, or on day 19 if the sentence is outright.
int SentenceEnd(const Game& g, int days, bool outright) {
  const int u = RosterChar(g.gamChar);
  const bool inmate = u > 0 && g.charRole[u] == kRoleInmate;
  // Someone coming in from outside starts the count again on day 1.
  const int today = inmate ? g.gamDay : 1;
  // The sentence already being served is ignored here, so the result can be earlier than the
  // present end day.
  if (outright) return today + days;
  // The larger of the two keeps new days from being spent in the past: on day 50 with a sentence
  // that ended on day 40, 5 days give day 55 and not 45. For a user who is no inmate it is 1 plus
  // the days.
  return (inmate ? std::max(g.gamSentence, today) : today) + days;
}

// The entry to the hearing, run again for each frame of it. The order of the checks matters: an
// unknown topic is turned away first, then the lead-in is waited out, and only then is the case
// built and a page played.
void CourtScripts(Game& g) {
  if (g.negTopic != kFirstSentencing && !Triable(g.negTopic)) {
    // Nothing to hear: the court rises at once.
    g.go = kGoOn;
    // Leaving here keeps the charge from reaching kSentences and textCrime, which Trial and
    // Introduction index without a check of their own.
    return;
  }
  // Nothing is said or settled in a page's lead-in.
  if (g.promoTim <= 0) return;
  // Built after both checks, so the lead-in frames cost nothing and the charge is known to be
  // valid for whichever script takes it.
  const Case k = MakeCase(g);
  if (g.negTopic == kFirstSentencing) FirstSentencing(g, k);
  else Trial(g, k);
}
