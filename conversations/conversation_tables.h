// The conversation subsystem's tables: the conversation running, its speakers and page, the
// negotiation state and the speech bubble's display objects.
#pragma once

#include <array>

// Conversations the game's rules start by number.
constexpr int kPromoConcede = 148;  // a beaten opponent concedes the fight to the user

struct ConversationTables {
  int matchPromo = 0;  // PromoNumber of the conversation running, 0 none
  int promoFoc = 0;    // player slot of the conversation's current speaker, 0 none
  int promoTim = 0;    // frames into the current line; above 0 while a line shows
  int promoPage = 1;   // the conversation's page, from 1
  std::array<int, 3> promoActor{};  // [1] addressee, [2] speaker; 0 absent
  int negStage = 0;    // 1 while a conversation offers its yes/no choice
  int negVerdict = 0;  // the answer to that choice: +1 yes, -1 no, 0 none yet
  int negChar = 1;     // the roster character the user last negotiated with
  int negTopic = 0;    // the court hearing's charge; below 0 a new career's first sentencing
  // The conversation's speech bubble, the announcement speaker, and the portrait with its
  // background while one shows; 0 none.
  int gSpeech = 0, gTanoy = 0, gPortrait = 0, gPortraitBG = 0;
};
