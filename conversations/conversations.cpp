#include "conversations/conversations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/career_calls.h"
#include "career/mission_tables.h"
#include "characters/pose_tables.h"
#include "characters/relationships.h"
#include "conversations/mission_scripts.h"
#include "conversations/speech.h"
#include "platform/display_list.h"
#include "players/input/commands.h"
#include "players/input/gamepads.h"
#include "players/player_cycle.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/trace.h"

namespace {

constexpr int kLeadIn = -10;       // the page timer at the start of every page
constexpr int kPageEnd = 100;      // the last frame a page's lines show
constexpr int kSkip = 50;          // frames one skip adds
constexpr int kHalfPage = 50;      // the mark some once-only effects of a page wait for
constexpr int kClickGuard = 25;    // frames the first line cannot be clicked away
constexpr int kChoiceOpens = 10;   // frames of text before a choice takes answers
constexpr int kChoiceHold = 15;    // frames a chosen option stays up
constexpr int kQuietTime = 100;    // frames of quiet after a conversation starts
constexpr int kGrey = 0x999999;
constexpr int kMatchmaking = 158, kArrest = 310;
constexpr int kFirstPhoneCall = 400, kLastAnnouncement = 99;

// Numbers that share one stamp: when one starts, every member is stamped.
struct PromoGroup {
  int first, last;  // a run of numbers
  int first2, last2;  // a second run belonging to the same group, or 0
};
constexpr PromoGroup kGroups[] = {
    {111, 112, 0, 0}, {113, 114, 0, 0}, {171, 174, 181, 184},
    {322, 322, 327, 327}, {613, 616, 0, 0}, {617, 618, 0, 0},
};

const PromoGroup* GroupOf(int promo) {
  for (const PromoGroup& grp : kGroups) {
    if ((promo >= grp.first && promo <= grp.last) || (grp.first2 > 0 && promo >= grp.first2 && promo <= grp.last2))
      return &grp;
  }
  return nullptr;
}

bool ValidPromo(int promo) { return promo >= 1 && promo <= kMaxPromo; }

// Forgets every stamp when the game clock has been set back (a new career), so no number
// waits out hours that will not come again.
void CheckStampClock(Game& g) {
  const int now = g.gamDay * 24 + g.gamHours;
  if (now < g.promoClock) g.promoUsed.fill(kPromoNeverUsed);
  g.promoClock = now;
}

void Stamp(Game& g, int promo) {
  if (!ValidPromo(promo)) return;
  const int now = EncodedTime(g);
  g.promoUsed[promo] = now;
  if (const PromoGroup* grp = GroupOf(promo)) {
    for (int n = grp->first; n <= grp->last; ++n) g.promoUsed[n] = now;
    if (grp->first2 > 0)
      for (int n = grp->first2; n <= grp->last2; ++n) g.promoUsed[n] = now;
  }
}

int PlayerOfChar(Game& g, int chr) { return RosterChar(chr) ? FindCharacter(g, chr) : 0; }

// The matchmaking partner: another located, living character the speaker does not hate, who
// does not hate the user and is not already the user's partner. The draws are bounded; 0 when
// none fits.
int FindPartner(Game& g, int speakerChar, int userChar) {
  const int limit = std::max(1, g.no_chars) * 20;
  for (int draw = 0; draw < limit; ++draw) {
    const int c = Rnd(g, 1, g.no_chars);
    if (!RosterChar(c) || c == userChar || c == speakerChar) continue;
    if (g.charGender[c] == g.charGender[userChar] && Rnd(g, 0, 10) != 0) continue;
    if (speakerChar > 0 && g.charRelationship[speakerChar][c] < 0) continue;
    const int toUser = g.charRelationship[c][userChar];
    if (toUser < 0 || toUser == kPartner) continue;
    const int userRole = g.charRole[userChar];
    if (userRole == kRoleInmate && g.charRole[c] == kRoleCivilian) continue;
    if (userRole == kRoleCivilian && g.charRole[c] == kRoleInmate) continue;
    if (g.charLocation[c] <= 0 || g.charDead[c] != 0) continue;
    return c;
  }
  return 0;
}

// The block a best-of tip is about: the current block, else the speaker's home block, else
// the user's.
int TipBlock(Game& g, int speakerChar, int userChar) {
  auto block = [](int loc) { return loc >= 1 && loc <= 4 ? loc : 0; };
  if (block(g.gamLocation)) return g.gamLocation;
  if (speakerChar > 0 && block(g.charHome[speakerChar])) return g.charHome[speakerChar];
  if (speakerChar == 0) return Rnd(g, 1, 4);
  return block(g.charHome[userChar]);
}

// Numbers that choose their own parameter at the start put it on the speaker.
void ChooseParameter(Game& g, int promo, int speakerChar, int userChar) {
  int& variable = g.charPromoVariable[speakerChar];
  if (promo >= 171 && promo <= 174) variable = FindBestChar(g, promo - 170, TipBlock(g, speakerChar, userChar));
  else if (promo >= 181 && promo <= 184) variable = FindBestChar(g, promo - 180, 0);
  else if (promo == kMatchmaking) g.promoVariable = variable = FindPartner(g, speakerChar, userChar);
  else if (promo == kArrest) variable = g.gamWarrantVariable;
}

// Fills the addressee, speaker and third party of a conversation starting in a scene.
void FillActors(Game& g, int cyc, int v, int promo) {
  cyc = ScenePlayer(g, cyc);
  v = ScenePlayer(g, v);
  g.promoActor[1] = v;
  g.promoActor[2] = cyc;
  const int speakerChar = CharOf(g, cyc), userChar = CharOf(g, v);
  g.promoChar[1] = userChar;
  g.promoChar[2] = speakerChar;
  if (v > 0) g.promoName[1] = GetPromoName(g, speakerChar, userChar);
  if (cyc > 0) g.promoName[2] = GetPromoName(g, userChar, speakerChar);
  if (cyc > 0 && v > 0 && g.pAcknowledge[cyc][v] < 1) {
    g.pAcknowledge[cyc][v] = 1;
    g.pAcknowledge[v][cyc] = 1;
  }
  ChooseParameter(g, promo, speakerChar, userChar);
  const int third = g.charPromoVariable[speakerChar];
  const bool offStage = (promo >= 171 && promo <= 174) || (promo >= 181 && promo <= 184);
  if (third >= 1 && third <= g.no_chars && RosterChar(third)) {
    g.promoChar[3] = third;
    g.promoName[3] = GetPromoName(g, cyc > 0 && !offStage ? speakerChar : 0, third);
    g.promoActor[3] = PlayerOfChar(g, third);
    Trace(g, "3rd pary=" + std::to_string(third));
  } else {
    // A leftover third party from an earlier conversation would be named by mistake.
    g.promoChar[3] = 0;
    g.promoActor[3] = 0;
    g.promoName[3].clear();
  }
  // Whoever speaks to the user is the one the user last dealt with.
  if (cyc > 0 && v > 0 && v == g.matchPlayer) g.negChar = speakerChar;
}

// Phone calls that talk about something elsewhere in the prison choose it as they start. The
// draws are bounded: when nothing can fit, the call talks about nothing and ends.
void ChoosePhoneTopic(Game& g) {
  const int promo = g.matchPromo;
  const int userChar = CharOf(g, g.promoActor[1]);
  const int limit = std::max(1, g.no_chars) * 20;
  auto inPrison = [&](int loc) { return loc >= 1 && loc <= 12 && loc != g.gamLocation; };
  if (promo == 410 || promo == 411 || promo == 418) {
    bool gangRule = promo == 411;
    for (int draw = 0; draw < limit; ++draw) {
      if (draw > g.no_chars && gangRule) {
        gangRule = false;
        g.matchPromo = 410;
      }
      const int c = Rnd(g, 1, g.no_chars);
      if (!RosterChar(c) || c == userChar) continue;
      const int feeling = userChar > 0 ? g.charRelationship[c][userChar] : 0;
      if (feeling <= 0 && Rnd(g, 0, 2) > 0) continue;
      if (feeling < 0 && Rnd(g, 0, 2) > 0) continue;
      if (gangRule && (g.charGang[c] == 0 || (g.charGang[userChar] > 0 && g.charGang[c] != g.charGang[userChar])))
        continue;
      if (!inPrison(g.charLocation[c]) || g.charDead[c] != 0) continue;
      g.promoVariable = c;
      g.promoName[3] = GetPromoName(g, c, c);
      return;
    }
    g.promoVariable = 0;
    g.matchPromo = 0;
  } else if (promo == 412 || promo == 413) {
    const int stock = promo == 412 ? std::min(g.weapStock, kMaxStockWeapons) : std::min(g.iStock, kMaxStockItems);
    for (int draw = 0; draw < limit && stock > 0; ++draw) {
      const int id = Rnd(g, 1, stock);
      if (id < 1 || id > stock) continue;
      const bool fits = promo == 412 ? inPrison(g.stock_weapLocation[id]) && g.stock_weapHolder[id] == 0
                                     : inPrison(g.stock_iLocation[id]);
      if (fits) {
        g.promoVariable = id;
        return;
      }
    }
    g.promoVariable = 0;
    g.matchPromo = 0;
  }
}

// An announcement stops every computer player where it stands and turns every head.
void HaltForAnnouncement(Game& g) {
  for (int p = 1; p <= g.no_plays; ++p) {
    if (g.pControl[p] == 0) {
      g.pTX[p] = g.pX[p];
      g.pTY[p] = g.pY[p] - g.optOffsetY;
      g.pAgenda[p] = 0;
      g.pOldAgenda[p] = 0;
    }
    g.pReaction[p] = kPoseReaction;
  }
}

bool GamepadInUse(const Game& g) { return g.optGamepad > 0; }

// A click, an action key or a confirming pad button: counts once the first line has been up
// a while, or at once on later pages and stages.
int ClickSkips(Game& g) {
  const bool settled = g.promoTim > kClickGuard || g.promoPage > 1 || g.negStage > 0;
  if (!settled) return 0;
  int n = 0;
  if (g.cClick == -1) {
    g.cClick = 0;
    ++n;
  }
  if (g.optDevice <= 1 && !GamepadInUse(g) && g.optControl == 1) {
    const int user = ScenePlayer(g, g.matchPlayer);
    if ((user > 0 && ActionPressed(g, user)) || g.keyA > 0 || g.keyS > 0 || g.keyZ > 0 || g.keyX > 0 ||
        g.keySpace > 0)
      ++n;
  }
  if (GamepadInUse(g) && ButtonPressed(g, 1)) ++n;
  return n;
}

// Skipping: each input adds half a page. A page turns by a skip only once its script has run on
// a frame past the half-page mark, so however many inputs come in its first frames, the page's
// once-only effects (those that wait for the mark too) always get their frame.
void Skip(Game& g) {
  if (g.promoTim <= 0 || g.keytim != 0) return;
  int n = (g.cExit > 0 || g.cAccess > 0) ? 1 : 0;
  n += ClickSkips(g);
  if (n == 0) return;
  const int limit = g.promoTim > kHalfPage ? kPageEnd + 1 : kPageEnd;
  g.promoTim = std::min(g.promoTim + kSkip * n, limit);
  g.keytim = 5;
}

// The answer a frame's inputs give: a later input overrides an earlier one, and the answer is
// given once, with the sound of the input that stands.
struct PendingAnswer {
  int verdict = 0;
  const Sound* sound = nullptr;
  bool restart = false;
  void Take(int v, const Sound& s, bool restartTimer) {
    verdict = v;
    sound = &s;
    restart = restart || restartTimer;
  }
};

// Reads the answer of a choice: mouse, pad, a mental break, then Exit, a later one winning. On a
// pad B is "back" here as everywhere: it says no, as Exit does; the confirming buttons take the
// highlighted line.
void TakeAnswer(Game& g) {
  PendingAnswer answer;
  const double centreX = g.screenWidth / 2.0;
  if (g.cClick > 0 && std::abs(g.cPointerX - centreX) <= 200 * g.resX) {
    const double upper = g.promoY - 16 * g.resY, lower = g.promoY + 16 * g.resY;
    // Where the two lines' bands overlap the lower line answers.
    if (std::abs(g.cPointerY - lower) <= 23 * g.resY) answer.Take(-1, g.sBrowse, true);
    else if (std::abs(g.cPointerY - upper) <= 23 * g.resY) answer.Take(1, g.sBrowse, true);
  }
  const int answering = ScenePlayer(g, g.promoFoc);
  bool padBack = false;
  if (GamepadInUse(g)) {
    const int port = answering > 0 && g.pGamepad[answering] > 0 ? g.pGamepad[answering] : 1;
    const int safePort = std::clamp(port, 0, 4);
    if (g.padUp[safePort] > 0 && g.foc != 1) {
      g.foc = 1;
      ProduceSound(g, g.sClick, 0, 0, 1);
    }
    if (g.padDown[safePort] > 0 && g.foc != 2) {
      g.foc = 2;
      ProduceSound(g, g.sClick, 0, 0, 1);
    }
    padBack = g.padButtonX[1] > 0;
    if (!padBack && ButtonPressed(g, 1)) answer.Take(g.foc == 2 ? -1 : 1, g.sBrowse, false);
  }
  if (answering > 0 && g.pMental[answering] > 0) {
    g.foc = 2;
    answer.Take(-1, g.sBrowse, false);
  }
  if (g.cExit > 0 || padBack) answer.Take(-1, g.sBack, true);
  if (answer.verdict == 0) return;
  g.negVerdict = answer.verdict;
  ProduceSound(g, *answer.sound, 0, 0, 1);
  if (answer.restart) g.promoTim = 1;
}

// Shows the two options, greying the one not chosen, and moves on once an answer has stood.
void ShowChoice(Game& g) {
  const int answering = ScenePlayer(g, g.promoFoc);
  const bool pad = GamepadInUse(g);
  const bool speaker = g.promoActor[2] > 0;
  if (answering > 0) {
    const int other = speaker ? ScenePlayer(g, g.pFoc[answering]) : 0;
    if (g.negVerdict != 0 || pad) {
      const int expression = pad && g.negVerdict == 0 ? (g.foc == 2 ? 1 : 3) : 2 + g.negVerdict;
      MakeSpeech(g, answering, other, expression, 0);
    } else if (other > 0) {
      if (g.pAnim[answering] == kAnimIdle) FaceTarget(g, answering, g.pX[other]);
      if (g.pAnim[other] == kAnimIdle) FaceTarget(g, other, g.pX[answering]);
    }
  }
  g.promoLineA = g.optionA;
  g.promoLineB = g.optionB;
  if (pad) {
    g.promoColourA = (g.negVerdict == -1 || (g.negVerdict == 0 && g.foc == 2)) ? kGrey : 0;
    g.promoColourB = (g.negVerdict == 1 || (g.negVerdict == 0 && g.foc == 1)) ? kGrey : 0;
  } else {
    g.promoColourA = g.negVerdict == 1 ? 0 : kGrey;
    g.promoColourB = g.negVerdict == -1 ? 0 : kGrey;
  }
  if (g.negVerdict != 0 && g.promoTim > kChoiceHold) NextStage(g, 2);
}

// Runs the script of the running number; a number nobody has written a script for ends at once.
void RunScript(Game& g) {
  PromoScript script = g.screen == kScreenCourt ? PromoScriptFor(0) : PromoScriptFor(g.matchPromo);
  if (script == nullptr) {
    g.matchPromo = 0;
    return;
  }
  script(g);
}

// A call without a speaker hangs up the moment the user lets go of the phone.
void PhoneRule(Game& g) {
  if (g.matchPromo < kFirstPhoneCall || g.promoActor[2] != 0) return;
  const int user = ScenePlayer(g, g.promoActor[1]);
  g.promoFoc = user;
  const int held = user > 0 ? HeldType(g, user) : 0;
  if (held != kWeapMobilePhone && held != kWeapPayPhone) g.matchPromo = 0;
}

// The tannoy panel slides in for an announcement's lead-in and out once it has had its say.
void TannoyPanel(Game& g) {
  if (g.gTanoy == 0) return;
  if (g.matchPromo < 1 || g.matchPromo > kLastAnnouncement) {
    SetVisible(g, g.gTanoy, false);
    return;
  }
  SetVisible(g, g.gTanoy, true);
  DisplayToFront(g.display, g.gTanoy);
  double x = 0;
  if (g.promoPage == 1 && g.negStage == 0 && g.promoTim < 0) {
    x = g.optTV > 0 ? (10 + 6 * g.promoTim) * g.resX : g.promoTim * 5 * g.resX;
  } else if (g.promoEnded > 0) {
    g.tanoyX -= 6 * g.resX;
    x = g.tanoyX;
  }
  if (g.promoEnded == 0) g.tanoyX = x;
  SetPosition(g, g.gTanoy, x, g.promoY);
}

void RemovePortrait(Game& g) {
  RemoveSprite(g, g.gPortrait);
  RemoveSprite(g, g.gPortraitBG);
  g.gPortrait = 0;
  g.gPortraitBG = 0;
}

}  // namespace

int EncodedTime(Game& g) {
  CheckStampClock(g);
  return g.gamDay * 24 + g.gamHours;
}

int PromoUsedWithin(Game& g, int promo, int hours) {
  if (!ValidPromo(promo)) return 0;
  const int now = EncodedTime(g);
  const int stamp = g.promoUsed[promo];
  return stamp != kPromoNeverUsed && now < stamp + hours ? 1 : 0;
}

void TriggerPromo(Game& g, int slot, int other, int promo) {
  const bool scene = g.screen == kScreenGame;
  if (scene && promo >= 1 && promo <= kLastAnnouncement) ProduceSound(g, g.sAnnounce, 0, 0, 1);
  g.matchPromo = promo;
  g.promoFoc = 0;
  g.promoPage = 1;
  g.promoTim = kLeadIn;
  g.promoReact = 0;
  g.promoEnded = 0;
  g.negStage = 0;
  g.negVerdict = 0;
  if (!scene) return;
  Stamp(g, promo);
  g.promoDelay = kQuietTime;
  // The mission offer runs as the briefing of the kind already chosen; its stamp stays on 500.
  if (promo == kMissionOfferPromo) AssignMission(g, slot);
  if (promo == kMissionOfferPromo && g.gamMission > 0) g.matchPromo = kMissionOfferPromo + g.gamMission;
  FillActors(g, slot, other, g.matchPromo);
  NameMissionParties(g);
  ChoosePhoneTopic(g);
  if (promo >= 1 && promo <= kLastAnnouncement) HaltForAnnouncement(g);
}

void NextStage(Game& g, int newStage) {
  g.negStage = newStage;
  g.promoPage = 1;
  g.promoTim = kLeadIn;
  g.promoReact = 0;
  if (g.screen == kScreenCourt) {
    const int judge = CharOf(g, 3);
    g.promoName[1] = GetPromoName(g, judge, CharOf(g, 1));
    g.promoName[2] = GetPromoName(g, judge, CharOf(g, 2));
    return;
  }
  if (newStage == 1) {
    const int talker = ScenePlayer(g, g.promoFoc);
    g.promoFoc = talker > 0 && g.promoActor[2] > 0 ? ScenePlayer(g, g.pFoc[talker]) : g.matchPlayer;
    if (g.promoFoc == 0) g.promoFoc = g.matchPlayer;
    g.foc = 1;
  }
}

void ManagePromos(Game& g) {
  g.promoLineA.clear();
  g.promoLineB.clear();
  g.promoColourA = g.promoColourB = 0;
  if (g.matchPromo == 0) {
    if (g.promoDelay > 0) --g.promoDelay;
    return;
  }
  const bool court = g.screen == kScreenCourt;
  const bool waiting = !court && g.negStage == 1;
  ++g.promoTim;
  if ((!waiting && TruncInt(RandomDecimal(g, 0, 100)) <= 1) || g.promoTim == 1) GetNewPromoGesture(g);
  if (waiting && g.negVerdict == 0 && g.promoTim > kChoiceOpens) TakeAnswer(g);
  if (!waiting) {
    Skip(g);
    if (g.promoTim > kPageEnd) {
      ++g.promoPage;
      g.promoTim = kLeadIn;
    }
  }
  RunScript(g);
  if (!court && g.matchPromo != 0) PhoneRule(g);
  if (!court && g.matchPromo != 0 && g.negStage == 1 && g.promoTim > 0) ShowChoice(g);
  if (g.matchPromo != 0 && g.promoTim > 0 && (!g.promoLineA.empty() || !g.promoLineB.empty())) DisplayPromo(g);
  else SetVisible(g, g.gSpeech, false);
  if (!court) TannoyPanel(g);
  if (g.matchPromo == 0) {
    RemovePortrait(g);
    g.promoFoc = 0;
  }
}

int FindActor(Game& g, int p) {
  if (g.matchPromo <= 0 || p <= 0) return 0;
  if (g.promoActor[1] == p) return 1;
  if (g.promoActor[2] == p) return 2;
  return 0;
}

// A call on a wall telephone: the receiver held to the ear for a gesture's length, or, for a
// computer player, as long as it cares to talk, its state held for that long.
void FakePhoneCall(Game& g, int p) {
  p = SafePlayer(p);
  if (p == 0) return;
  if (g.pControl[p] == 0) {
    g.pTaunt[p] = Rnd(g, 30, 300);
    g.pAnimTim[p] = -g.pTaunt[p];
  } else {
    g.pTaunt[p] = 30;
  }
  g.pTauntFrame[p] = kPosePhone;
}
