// The conversation subsystem's tables: the conversation running, its speakers and page, the
// negotiation state, the re-use stamps and the speech bubble's display objects.
#pragma once

#include <array>
#include <climits>
#include <string>

// Conversations the game's rules start by number.
constexpr int kPromoConcede = 148;  // a beaten opponent concedes the fight to the user

// Numbers run from 1 (announcements) to 699 (lessons); 200-299 are never used.
constexpr int kMaxPromo = 699;
// A stamp never set: the number has never started.
constexpr int kPromoNeverUsed = INT_MIN;

struct ConversationTables {
  int matchPromo = 0;  // PromoNumber of the conversation running, 0 none
  int promoFoc = 0;    // player slot of the conversation's current speaker, 0 none
  int promoTim = 0;    // page timer: -10 at each page's start, the lines show while above 0
  int promoPage = 1;   // page of the current stage, from 1
  int promoReact = 0;  // last page of the stage whose one-shot effects have run
  int promoEnded = 0;  // 1 once an announcement has shown its last page
  std::array<int, 4> promoActor{};  // [1] addressee, [2] speaker, [3] third party's slot; 0 absent
  std::array<int, 4> promoChar{};   // the roster characters of the three roles
  std::array<std::string, 4> promoName{};  // how each party is named in the lines
  // A mission conversation's client and target as its lines name them, drawn once as it starts.
  std::string promoClientName, promoTargetName;
  int promoGesture = 0;   // the conversation's current random gesture, 0 none
  int promoVariable = 0;  // a value the conversation chose for itself
  int promoDelay = 0;     // frames of quiet after a conversation starts in a scene
  std::array<int, kMaxPromo + 1> promoUsed = [] {
    std::array<int, kMaxPromo + 1> a{};
    a.fill(kPromoNeverUsed);
    return a;
  }();  // the game hour each number last started
  int promoClock = 0;     // the latest game hour the stamps were checked against
  std::string promoLineA, promoLineB;  // the bubble's upper and lower line this frame
  int promoColourA = 0, promoColourB = 0;
  std::string optionA, optionB;  // the yes and no answers of a choice
  int promoX = 0, promoY = 0, promoTX = 0;  // bubble geometry in stage pixels
  double tanoyX = 0;  // where the tannoy panel stands as it slides
  int negStage = 0;    // 0 opening pages, 1 the choice, 2 the reply (court also 3)
  int negVerdict = 0;  // the answer: +1 first option, -1 second, 0 none yet
  int negChar = 1;     // the roster character the user last negotiated with
  int negTopic = 0;    // the court hearing's charge; below 0 a new career's first sentencing
  int negVisitor = 0;  // the court's counterpart of the user's player
  int negPayOff = 0, negChances = 0, negPitch = 0;
  // The conversation's speech bubble, the announcement speaker, and the portrait with its
  // background while one shows; 0 none.
  int gSpeech = 0, gTanoy = 0, gPortrait = 0, gPortraitBG = 0;
};
