#include "players/status.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "characters/figure_tables.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "objects/weapon_handling.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

constexpr int kGreen = 65280, kRed = 16711680;
constexpr int kPoseUrinate = 1074, kPoseDefecate = 1075, kPoseVomit = 1076;
constexpr int kBackOfHead = 1;
constexpr int kCaptionSlot = 9;
constexpr int kKeySet = 11, kPadSet = 10;

const std::string kEyebrows = "Eyebrows", kMouth = "Mouth", kBlood = "Blood";
const std::string kHealthBar = "HealthMeter", kMindBar = "MindMeter";


// Shows frame 5 - value on one face part when the value differs from the one last shown.
void ShowFacePart(Game& g, int head, const std::string& part, int value, int& shown) {
  if (value == shown) return;
  SetFrame(g, ChildPart(g, head, part), 5 - value);
  shown = value;
}

// Eases a shown meter value toward the true one, by a tenth of the gap and at least 10.
void EaseShown(double& shown, double real) {
  const double step = std::max(10.0, std::floor(std::fabs(shown - real) / 10));
  if (std::fabs(shown - real) <= step) shown = real;
  else shown += shown < real ? step : -step;
}

// Lights prompt `k` for this frame and names what its control does.
void Light(Game& g, int k, const char* caption) {
  SetAlpha(g, g.gKey[k], 1);
  if (caption == nullptr) return;
  g.keyMessage = caption;
  g.keyMessageTim = 100;
}

}  // namespace

// Stands in until status upkeep is built: the timers run down and the values stay in range.
void MonitorStatus(Game& g, int p) {
  if (!ScenePlayer(g, p)) return;
  if (g.pDizzy[p] > 0) --g.pDizzy[p];
  if (g.pBlind[p] > 0) --g.pBlind[p];
  if (g.pMental[p] > 0) --g.pMental[p];
  g.pDT[p] = std::max(0.0, g.pDT[p] - 1);
  g.pHealth[p] = g.pDead[p] != 0 ? 0 : std::clamp(g.pHealth[p], 0.0, static_cast<double>(kHealthMax));
  g.pMind[p] = std::clamp(g.pMind[p], 0.0, static_cast<double>(kHealthMax));
  if (g.pHealth[p] > 0 && g.pHP[p] > 0) ++g.pHP[p];
  g.pHP[p] = g.pHealth[p] > 0 ? std::min(g.pHP[p], std::max(100.0, std::floor(g.pHealth[p] / 10))) : 0;
  const int c = g.pChar[p];
  if (c < 0 || c > kMaxChars) return;
  const double fitness = 0.75 + g.pHealth[p] / kHealthMax / 4;
  for (int s = 1; s < kPlayerStats; ++s) {
    g.pStat[p][s] = g.charStat[c][s] * (s == kStatStrength || s == kStatAgility ? fitness : 1);
  }
}

// Stands in until the faces are built: eyebrows, mouth and blood for the pose shown, and blinks.
void FacialExpressions(Game& g, int p) {
  if (p < 1 || p > kMaxPlayers) return;
  const int head = g.pLimb[p][kHead];
  if (g.frameF[PoseFrame(g, g.pAnimFrame[p])][kHead] == kBackOfHead) {
    g.pOldEyes[p] = g.pOldMouth[p] = g.pOldBlood[p] = -1;
    return;
  }
  if (g.pBlinkTim[p] > 0) --g.pBlinkTim[p];
  if (Round(RandomDecimal(g, 0, 1) * 100) == 0) g.pBlinkTim[p] = 2 + static_cast<int>(Round(RandomDecimal(g, 0, 1) * 13));
  if (g.pDead[p] != 0 || g.pDizzy[p] > 0) g.pBlinkTim[p] = std::max(g.pBlinkTim[p], 2);
  const bool editor = g.screen == kScreenEditor;
  if (editor) g.pEyes[p] = 2;
  if (g.pSpeaking[p] > 0 && g.pDead[p] == 0) {
    if (Round(RandomDecimal(g, 0, 1) * 10) <= 1) {
      g.pMouth[p] = std::max(0, static_cast<int>(Round(RandomDecimal(g, 0, 1) * 5)) - 1);
    }
  } else {
    g.pMouth[p] = 0;
  }
  g.pSpeaking[p] = 0;
  if (editor || g.optGore <= 0) g.pBlood[p] = 0;
  ShowFacePart(g, head, kMouth, std::clamp(g.pMouth[p], 0, 4), g.pOldMouth[p]);
  ShowFacePart(g, head, kEyebrows, std::clamp(g.pEyes[p], 1, 3), g.pOldEyes[p]);
  ShowFacePart(g, head, kBlood, std::clamp(g.pBlood[p], 0, 4), g.pOldBlood[p]);
}

// Stands in until the status meter is built: the meter sprite at its place in the design space.
void LoadHealthMeter(Game& g, int p, int displayX, int displayY) {
  g.meterFoc = p;
  g.meterClip = AddSprite(g, "MeterClip");
  SetPosition(g, g.meterClip, displayX * g.resX, displayY * g.resY);
  SetScale(g, g.meterClip, 1.25 * g.resX, 1.25 * g.resY);
  SetAlpha(g, g.meterClip, 0.8);
  if (ScenePlayer(g, p)) {
    g.pShowHealth[p] = g.pHealth[p];
    g.pShowMind[p] = g.pMind[p];
  }
  UpdateHealthMeter(g, p);
}

// Stands in until the status meter is built: the health and mind bars ease to the true values.
void UpdateHealthMeter(Game& g, int p) {
  if (g.meterClip == 0 || !ScenePlayer(g, p)) return;
  EaseShown(g.pShowHealth[p], g.pHealth[p]);
  EaseShown(g.pShowMind[p], g.pMind[p]);
  SetScale(g, ChildPart(g, g.meterClip, kHealthBar), g.pShowHealth[p] / kHealthMax, 1);
  SetScale(g, ChildPart(g, g.meterClip, kMindBar), g.pShowMind[p] / kHealthMax, 1);
}

// Stands in until the key prompts are built: the prompt pictures of the keys or the gamepad.
void LoadKeyPrompts(Game& g) {
  Trace(g, "Loading key prompts");
  static constexpr int kKeyX[kKeySet + 1] = {0, 515, 565, 515, 465, 35, 90, 45, 100, 300, 565, 565};
  static constexpr int kKeyY[kKeySet + 1] = {0, 320, 345, 370, 345, 320, 320, 370, 370, 320, 200, 30};
  static constexpr int kPadX[kPadSet + 1] = {0, 70, 170, 555, 430, 485, 485, 540, 65, 300, 555};
  static constexpr int kPadY[kPadSet + 1] = {0, 330, 355, 250, 330, 295, 365, 330, 200, 320, 30};
  const bool pad = ScenePlayer(g, g.matchPlayer) && g.pGamepad[g.matchPlayer] > 0;
  g.no_keys = pad ? kPadSet : kKeySet;
  for (int k = 1; k <= g.no_keys; ++k) {
    const int h = AddSprite(g, pad ? "ButtonPrompts" : "KeyPrompts");
    g.gKey[k] = h;
    SetFrame(g, h, k);
    const double shrink = pad && k >= 2 && k <= 9 ? 0.9 : 1;
    SetScale(g, h, g.resX * shrink, g.resY * shrink);
    SetPosition(g, h, (pad ? kPadX[k] : kKeyX[k]) * g.resX, (pad ? kPadY[k] : kKeyY[k]) * g.resY);
    SetAlpha(g, h, 0.5);
  }
}

// Stands in until the key prompts are built: lights the prompts of the keys held and shows the
// caption of the last action taken in text slot 9.
void DisplayKeyPrompts(Game& g) {
  if (g.no_keys <= 0 || g.gKey[1] == 0) return;
  for (int k = 1; k <= g.no_keys; ++k) SetAlpha(g, g.gKey[k], 0.5);
  const bool moving = g.cUp != 0 || g.cRight != 0 || g.cDown != 0 || g.cLeft != 0;
  if (g.no_keys == kKeySet) {
    const double dirs[4] = {g.cUp, g.cRight, g.cDown, g.cLeft};
    for (int k = 1; k <= 4; ++k) {
      if (dirs[k - 1] != 0) Light(g, k, nullptr);
    }
    if (moving && g.keyMessageTim <= 0 && g.keyMessage != "Move") {
      g.keyMessage = "Move";
      g.keyMessageTim = 100;
    }
    if (g.keyA > 0) Light(g, 5, moving ? "Attack (High)" : "Attack (Low)");
    if (g.keyS > 0) Light(g, 6, "Grapple / Throw");
    if (g.keyZ > 0) Light(g, 7, g.keyA > 0 ? "Big Attack" : "Run");
    if (g.keyX > 0) Light(g, 8, "Pick Up / Drop");
    if (g.keySpace > 0) Light(g, 9, "Gesture / Use");
    if (g.keyP > 0) Light(g, 10, "Pause");
  } else if (ScenePlayer(g, g.matchPlayer)) {
    const int port = std::clamp(g.pGamepad[g.matchPlayer], 0, 4);
    if (g.padUp[port] != 0 || g.padDown[port] != 0 || g.padLeft[port] != 0 || g.padRight[port] != 0) Light(g, 1, nullptr);
    if (g.padButtonA[port] != 0) Light(g, 4, g.padButtonZ[port] != 0 ? "Big Attack" : "Attack");
    if (g.padButtonS[port] != 0) Light(g, 5, "Grapple / Throw");
    if (g.padButtonZ[port] != 0) Light(g, 6, g.padButtonA[port] != 0 ? "Big Attack" : "Run");
    if (g.padButtonX[port] != 0) Light(g, 7, "Pick Up / Drop");
  }
  if (g.keyMessageTim > 0) {
    DisplayText(g, kCaptionSlot, g.keyMessage, TruncInt(360 * g.resX), TruncInt(30 * g.resY), 1, fontComic, 20,
                1, 0x00FF99, 0x000000, g.keyMessageTim);
    g.keyMessageTim -= 5;
  }
}

// Changes a stat of the user's character during play, with a rising message.
void ChangeStat(Game& g, int chr, int stat, int changer) {
  if (g.screen != kScreenGame || chr != g.gamChar || !RosterChar(chr)) return;
  if (stat < 1 || stat >= kStats || changer == 0) return;
  g.charStat[chr][stat] = std::clamp(g.charStat[chr][stat] + changer, kStatMin, kStatMax);
  const std::string& name = g.textStat[stat];
  if (changer > 0) {
    ProduceSound(g, g.sClick, 0, 0, 0.25);
    OverheadMessage(g, 0, "+" + std::to_string(changer) + " " + name, kGreen);
  } else {
    ProduceSound(g, g.sBrowse, 0, 0, 0.25);
    OverheadMessage(g, 0, std::to_string(changer) + " " + name, kRed);
  }
}

// Adds to or takes from the user's money during play, with a rising message.
void EarnMoney(Game& g, int earnings) {
  if (g.screen != kScreenGame) return;
  ProduceSound(g, g.sCash, 0, 0, 0.25);
  // A fortune at the edge of the counter stays there rather than wrapping round.
  g.gamBank = static_cast<int>(std::clamp(static_cast<long long>(g.gamBank) + earnings,
                                          static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
  if (earnings > 0) OverheadMessage(g, 0, "+ $" + DisplayFigure(earnings), kGreen);
  if (earnings < 0) OverheadMessage(g, 0, "- $" + DisplayFigure(earnings).substr(1), kRed);
}

void BodilyFunctions(Game& g, int p) {
  if (g.pToiletTim[p] != 0) {
    g.pToiletTim[p] += g.pToiletTim[p] > 0 ? -1 : 1;
    if (g.pTaunt[p] < 5) {
      g.pTaunt[p] = 5;
      g.pTauntFrame[p] = g.pToiletTim[p] >= 0 ? kPoseUrinate : kPoseDefecate;
    }
  }
  if (g.pPukeTim[p] > 0) {
    --g.pPukeTim[p];
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = kPoseVomit;
    DropWeapon(g, p, 100);
  }
}
