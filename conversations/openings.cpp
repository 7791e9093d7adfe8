// The openings: every reason a character has to walk up to the user, tried in one order on every
// search, each offered at its own odds. A character carries one pending conversation at a time,
// so the first offer taken wins; later offers still make their draws.
#include "animation/conversation_calls.h"

#include <algorithm>
#include <cmath>

#include "characters/gang_looks.h"
#include "characters/pose_tables.h"
#include "animation/career_calls.h"
#include "conversations/conversations.h"
#include "conversations/mission_scripts.h"
#include "objects/scene_objects.h"
#include "players/input/targets.h"
#include "players/player_cycle.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "world/cells.h"

namespace {

constexpr int kStockObject = 1000;
constexpr int kFrontOfUpperCells = 255, kFrontOfLowerCells = 515;
constexpr int kBook = 21, kBroom = 23;
constexpr int kRaiseMoney = 13, kFightMission = 16;
constexpr int kItemPlatformBase = 100;

// Who is talking to whom, and the measures the rows keep asking for.
struct Scene {
  int cyc, v;       // the speaker's and the user's player slots
  int speaker, user;  // their characters
  int rel;          // how the speaker regards the user
  int rep;          // the user's Reputation
  int n;            // players in the scene
  bool near;        // within 100 across and 25 in depth
};

bool Warden(const Game& g, int p) { return g.pRole[p] == kRoleWarden; }
bool Inmate(const Game& g, int p) { return g.pRole[p] == kRoleInmate; }
bool Civilian(const Game& g, int p) { return g.pRole[p] == kRoleCivilian; }
// The speaker is not set against the user; calm means set against nobody.
bool NotAngry(const Game& g, const Scene& s) { return g.pAnger[s.cyc] != s.v; }
bool Calm(const Game& g, int p) { return g.pAnger[p] == 0; }

int Gang(const Game& g, int c) { return g.charGang[c]; }
int Per(const Scene& s, double k) { return static_cast<int>(k / s.n); }

// The stock id of what a player holds, sits or lies on, as a conversation's parameter.
int HeldParameter(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? kStockObject + g.weapStockID[w] : 0;
}
int ItemParameter(const Game& g, int item) {
  const int i = SceneItem(g, item);
  return i > 0 ? kStockObject + g.iStockID[i] : 0;
}

// The user's player stands inside a cell of a block that is not its own, away from the bars.
int ForeignCell(Game& g, const Scene& s) {
  if (g.gamLocation < kNorthBlock || g.gamLocation > kLastBlock || !Inmate(g, s.v) || g.pDT[s.v] > 0) return 0;
  const double ground = g.pGround[s.v];
  if (ground > kFrontOfUpperCells && ground < kFrontOfLowerCells) return 0;
  const int cell = InsideCell(g, g.pX[s.v], ground);
  if (cell <= 0) return 0;
  const bool own = g.charHome[s.user] == g.gamLocation && g.charCell[s.user] == cell;
  return own ? 0 : cell;
}

void Offer(Game& g, const Scene& s, int promo, int variable, int chance) {
  RiskPromo(g, s.speaker, promo, variable, std::max(chance, 0));
}

// The costume body the player wears: the graphic of appearance slot 2.
int Body(const Game& g, int p) {
  const int c = CharOf(g, p);
  return g.charLimb[c][std::clamp(g.pCostume[p], 1, 3)][2];
}

bool Holds(const Game& g, int p, int type, int pose, int pose2) {
  if (HeldType(g, p) != type) return false;
  const auto shows = [&](int f) { return f == pose || f == pose2; };
  return shows(g.pAnimFrame[p]) || shows(g.pUpperFrame[p]);
}

// The cells, the gangs and money.
void CellsGangsAndMoney(Game& g, const Scene& s) {
  const int cyc = s.cyc, v = s.v;
  const int cell = ForeignCell(g, s);
  if (cell > 0 && Warden(g, cyc) && s.rel <= 0 && LineOfSight(g, cyc, v)) {
    AlertPlayer(g, cyc, v);
    Offer(g, s, 313, kStockObject + cell, 1);
  }
  const bool ownCell = g.charHome[s.speaker] == g.gamLocation && g.charCell[s.speaker] == cell;
  if (cell > 0 && Inmate(g, cyc) && ownCell && InsideCell(g, g.pX[cyc], g.pGround[cyc]) != cell && s.rel <= 0 &&
      LineOfSight(g, cyc, v)) {
    AlertPlayer(g, cyc, v);
    Offer(g, s, 108, 0, 1);
  }

  const int mine = Gang(g, s.speaker), theirs = Gang(g, s.user);
  double k = (150.0 - s.rep) * 1000;
  if (s.rel > 0) k /= 2;
  if (s.near && mine > 0) k /= 2;
  // The gang draw is made only when some gang has reason to talk.
  const bool recruiter = mine > 0 && NotAngry(g, s) && s.rel >= 0 && mine != theirs && Inmate(g, v);
  const bool outsider = Inmate(g, cyc) && NotAngry(g, s) && s.rel >= 0 && mine != theirs && Inmate(g, v) && theirs > 0;
  const int d = recruiter || outsider ? Rnd(g, 0, Per(s, k)) : -1;
  if (recruiter && theirs > 0 && GangViable(g, s.user, mine) && (d == 0 || d == 1)) Offer(g, s, 110, 0, 0);
  if (recruiter && theirs == 0 && GangViable(g, s.user, mine) && (d == 0 || d == 1)) Offer(g, s, 109, 0, 0);
  if (outsider && d == 2) Offer(g, s, 116, 0, 0);

  const bool rivalGang = mine > 0 && NotAngry(g, s) && mine != theirs;
  if (rivalGang && theirs > 0) {
    double c = (150.0 - s.rep) * 1000;
    if (s.rel > 0) c /= 2;
    if (s.rel < 0) c *= 2;
    Offer(g, s, 133, 0, Per(s, c));
  }
  const bool money = g.gamBank > 0;
  if (rivalGang && money) Offer(g, s, 134, 0, Per(s, 100000));
  if (s.rel <= 0 && (mine != theirs || mine == 0) && money) Offer(g, s, 135, 0, Per(s, 100000));
  if (s.rel >= 0 && NotAngry(g, s) && money) Offer(g, s, 136, 0, Per(s, 100000));

  // The medicine trade does best in the Hospital.
  const bool spare = g.gamBank > 50;
  const int e = spare ? Rnd(g, 0, Per(s, g.gamLocation == kHospital ? 10000 : 100000)) : -1;
  if (spare && g.charStat[s.user][2] < 90 && g.charStat[s.user][4] < 90 && e == 0) Offer(g, s, 140, 0, 0);
  if (spare && g.pHealth[v] < 5000 && e == 1) Offer(g, s, 141, 0, 0);
  if (spare && g.pInjured[v] > 0 && e >= 2 && e <= 12) Offer(g, s, 142, 0, 0);
}

// Weapons wanted, bought, sold or demanded.
void Weapons(Game& g, const Scene& s) {
  const int cyc = s.cyc, v = s.v;
  const int userType = HeldType(g, v), ownType = HeldType(g, cyc);
  const bool userArmed = HeldWeapon(g, v) > 0, armed = HeldWeapon(g, cyc) > 0;
  const bool bothCalm = Calm(g, cyc) && Calm(g, v) && s.rel >= 0;
  // A warden deals only in what the rules allow.
  if (!armed && userArmed && bothCalm && (!Warden(g, cyc) || WeaponLegal(g, userType) > 0)) {
    const double c = s.near ? 1000 : 25000;
    Offer(g, s, 143, HeldParameter(g, v), Per(s, c * 5));
    Offer(g, s, 190, HeldParameter(g, v), Per(s, g.gamMission == kRaiseMoney ? c / 2 : c));
  }
  if (armed && !userArmed && bothCalm && (!Warden(g, cyc) || WeaponLegal(g, ownType) > 0) && ownType >= 1 &&
      ownType <= kWeaponTypes && g.gamBank >= g.weapCost[ownType]) {
    Offer(g, s, 191, HeldParameter(g, cyc), Per(s, s.near ? 5000 : 50000));
  }
  if (!armed && s.rel <= 0 && userArmed) Offer(g, s, 144, HeldParameter(g, v), Per(s, s.near ? 10000 : 100000));
}

// Clothes, toilet habits, seats and beds, and the heart.
void LooksHabitsAndPlaces(Game& g, const Scene& s) {
  const int cyc = s.cyc, v = s.v;
  const bool sameRole = g.pRole[cyc] == g.pRole[v];
  if (sameRole && s.rel >= 0 && Body(g, cyc) != Body(g, v)) {
    Offer(g, s, 151, 0, Per(s, 100000));
    if (g.pStat[cyc][1] <= g.pStat[v][1]) Offer(g, s, 152, 0, Per(s, 100000));
  }

  const bool relieving = PublicUrination(g, v) > 0;
  if (relieving && Warden(g, cyc) && g.gamLocation != kBathroom && LineOfSight(g, cyc, v)) {
    AlertPlayer(g, cyc, v);
    RiskArrest(g, kCrimePublicUrination, g.pToiletTim[v], 2);
  }
  const bool facing = Facing(g, v, g.pX[cyc]);
  if (relieving && s.near && facing && g.pToiletTim[v] > 0) {
    AlertPlayer(g, cyc, v);
    Offer(g, s, 125, 0, 1);
  }
  if (relieving && s.near && !facing && g.pToiletTim[v] < 0) {
    AlertPlayer(g, cyc, v);
    Offer(g, s, 126, 0, 1);
  }

  const bool free = g.pSeat[cyc] == 0 && g.pCarrying[cyc] == 0 && std::abs(g.pX[cyc] - g.pX[v]) < 125 &&
                    std::abs(g.pGround[cyc] - g.pGround[v]) < 50;
  const int claim = Per(s, s.rel > 0 ? 10000 : 1000);
  if (free && g.pSeat[v] > 0) Offer(g, s, 132, ItemParameter(g, g.pSeat[v]), claim);
  if (free && g.pAnim[v] == kAnimAsleep && g.pPlatform[v] > kItemPlatformBase)
    Offer(g, s, 131, ItemParameter(g, g.pPlatform[v] - kItemPlatformBase), claim);

  const bool bothCalm = Calm(g, cyc) && Calm(g, v) && (s.rel == 0 || s.rel == 1);
  const bool rolesDiffer = g.charRole[s.speaker] != g.charRole[s.user];
  if (bothCalm) {
    double c = 50000;
    if (s.rel == 1) c /= 2;
    if (g.charGender[s.speaker] == g.charGender[s.user] && g.charStance[s.speaker] != 6) c *= 10;
    if (rolesDiffer) c *= 2;
    Offer(g, s, 157, 0, Per(s, c));
    Offer(g, s, 158, 0, Per(s, rolesDiffer ? 200000 : 100000));
  }
  if (s.rel <= 0 && g.pAnim[v] >= kAnimPrayingFirst && g.pAnim[v] <= kAnimPrayingLast) Offer(g, s, 138, 0, Per(s, 5000));
}

// Inmates on crimes, cells, pastimes and shares.
void CrimesAndCareers(Game& g, const Scene& s) {
  const int cyc = s.cyc, v = s.v;
  const bool fellows = Inmate(g, cyc) && Inmate(g, v);
  const int d = fellows ? Rnd(g, 0, Per(s, 100000)) : -1;
  const bool cellMate = g.charHome[s.speaker] == g.charHome[s.user] && g.charCell[s.speaker] == g.charCell[s.user];
  if (fellows && (s.rel > 0 || cellMate) && d == 0) Offer(g, s, 117, 0, 0);
  // A joke crime ranks anew every time it is weighed.
  if (fellows && s.rel == 0 && RankCrime(g, g.charCrime[s.speaker]) < RankCrime(g, g.charCrime[s.user]) && d == 1)
    Offer(g, s, 127, 0, 0);
  if (fellows && s.rel == 0 && RankCrime(g, g.charCrime[s.speaker]) > RankCrime(g, g.charCrime[s.user]) && d == 1)
    Offer(g, s, 128, 0, 0);
  if (fellows && Holds(g, v, kBook, kPoseReading, kPoseReading)) Offer(g, s, 137, 0, Per(s, 10000));
  if (fellows && Holds(g, v, kBroom, kPoseSweepForward, kPoseSweepBack)) Offer(g, s, 139, 0, Per(s, 10000));
  if (fellows && g.gamBank > 1000) {
    const double c = (110.0 - s.rep) * 1000;
    if (g.charHome[s.speaker] == g.charHome[s.user]) Offer(g, s, 149, 0, Per(s, c));
    else Offer(g, s, 150, 0, Per(s, c * 2));
  }
}

// A warden's own business with the user: the gang, a cell move, a shakedown, release or a job.
void WardensBusiness(Game& g, const Scene& s) {
  const int v = s.v;
  if (!Warden(g, s.cyc)) return;
  const int w = Rnd(g, 0, Per(s, 100000));
  const int theirs = Gang(g, s.user);
  if (Gang(g, s.speaker) != theirs && Inmate(g, v) && theirs > 0 && w == 0) Offer(g, s, 315, 0, 0);
  if (w == 1) Offer(g, s, 321, 0, 2);
  if (g.gamWarrant == 0 && g.gamBank > 0 && w == 2) Offer(g, s, 333, 0, 2);
  const int r = Rnd(g, 0, Per(s, 10000));
  const bool served = Inmate(g, v) && g.gamDay > g.gamSentence;
  if (served && (r == 0 || r == 1)) Offer(g, s, 319, 0, 0);
  if (served && r >= 2 && r <= 100) Offer(g, s, 316, 0, 0);
  if (Civilian(g, v) && (r == 0 || r == 1)) Offer(g, s, 319, 0, 0);
}

// Missions, the fight challenge, lessons and the tips about the best in the prison.
void MissionsAndLessons(Game& g, const Scene& s) {
  const int cyc = s.cyc, v = s.v;
  if (g.gamMission > 0 && g.gamMission != kFightMission && s.speaker == g.missionClient &&
      g.gamHours != g.missionDeadline)
    Offer(g, s, 570, 0, Per(s, 1000));

  const bool free = g.gamMission == 0 && g.gamPhonePromo == 0;
  const bool leaving = Inmate(g, v) && g.gamDay > g.gamSentence - 2;
  if (free && !(Warden(g, cyc) && (leaving || Civilian(g, v)))) {
    double k = 100000;
    if (s.rel < 0) k *= 2;
    if (Warden(g, cyc) || (Civilian(g, cyc) && !Civilian(g, v))) k /= 4;
    if (Gang(g, s.speaker) > 0 && Gang(g, s.speaker) == Gang(g, s.user)) k /= 8;
    if (g.pCarrying[cyc] > 0 || g.pCarrying[v] > 0) k /= 10;
    if (Rnd(g, 0, Per(s, std::max(k, 1000.0))) == 0) Offer(g, s, 500, 0, 0);
  }
  if (free && s.rel <= 0 && g.pTeam[cyc] != g.pTeam[v] && Civilian(g, cyc) == Civilian(g, v) && g.gamBank > 0) {
    double k = (150.0 - s.rep) * 1000;
    if (s.rel < 0) k /= 2;
    if (!Inmate(g, cyc)) k *= 2;
    if (Rnd(g, 0, Per(s, k)) == 0) Offer(g, s, 516, 0, 0);
  }

  const bool friendly = s.rel >= 0 && Calm(g, cyc) && Calm(g, v) && g.gamWarrant == 0;
  if (!friendly) return;
  int d = Rnd(g, 0, Per(s, 1000000));
  // The later lessons come up half as often.
  if (d >= 13 && d <= 18 && Rnd(g, 0, 1) == 0) d = 0;
  if (d >= 1 && d <= kMaxTutorials && TutorialViable(g, d)) Offer(g, s, 600 + d, 0, 0);
  if (d == 100) {
    if (Rnd(g, 0, 1) == 0) Offer(g, s, Rnd(g, 181, 184), 0, 1);
    else Offer(g, s, Rnd(g, 171, 174), 0, 1);
  }
}

}  // namespace

void FindPromos(Game& g, int cyc, int v) {
  cyc = ScenePlayer(g, cyc);
  v = ScenePlayer(g, v);
  if (cyc == 0 || v == 0 || cyc == v) return;
  Scene s{};
  s.cyc = cyc;
  s.v = v;
  s.speaker = CharOf(g, cyc);
  s.user = CharOf(g, v);
  if (s.speaker == 0 || s.user == 0) return;
  s.rel = g.charRelationship[s.speaker][s.user];
  s.rep = static_cast<int>(g.pStat[v][1]);
  s.n = std::max(g.no_plays, 1);
  s.near = std::abs(g.pX[cyc] - g.pX[v]) < 100 && std::abs(g.pGround[cyc] - g.pGround[v]) < 25;
  CellsGangsAndMoney(g, s);
  Weapons(g, s);
  LooksHabitsAndPlaces(g, s);
  CrimesAndCareers(g, s);
  WardensBusiness(g, s);
  MissionsAndLessons(g, s);
}
