// The poses the code names: frames of the pose library (data/src/poses.txt, where each pose's
// block says what it shows) that the rules set, test or hand on by meaning. The move rows keep
// their pose columns as numbers, one move's sequence each; a pose named here is one the code
// reaches for outside such a sequence.
#pragma once

// Standing, crouching and moving about.
constexpr int kPoseStanding = 1;        // standing idle
constexpr int kPoseGuard = 2;           // fighting guard: fists up
constexpr int kPoseMicrophone = 4;      // the right arm holding a microphone to the mouth
constexpr int kPoseStoop = 7;           // crouched low over a body on the floor, hands ready
constexpr int kPoseOneKnee = 8;         // going down on one knee, a hand on the other
constexpr int kPoseReachDown = 9;       // bent right over, both hands on the body on the floor
constexpr int kPoseCrouched = 10;       // crouched legs
constexpr int kPoseRunFirst = 18, kPoseRunLast = 23;  // the run cycle
constexpr int kPoseLanding = 121;       // crouched, arms out for balance
constexpr int kPoseClimbOntoItem = 128, kPoseClimbOntoItemKnee = 129;
constexpr int kPoseMartialGuard = 135;  // stance: low martial guard, open hands raised
constexpr int kPoseRelaxedStance = 141; // stance: relaxed, weight on one leg
constexpr int kPoseCageSide = 691;      // hanging on a cage side, both hands high

// Strikes and catches.
constexpr int kPosePunch = 26;          // the right arm straight out
constexpr int kPosePunchDrawn = 27;     // the right arm drawn back into the guard
constexpr int kPoseKick = 119;          // the lead leg snapped straight into the body
constexpr int kPoseCatchHigh = 652, kPoseCatchLow = 653;  // seizing a blow high, trapping a leg low

// Hurt, fallen and lying.
constexpr int kPoseHurtHigh = 29;       // head snapped back, staggering backward
constexpr int kPoseLyingBack = 54;      // flat on the back, arms at the sides
constexpr int kPoseLyingBackKneesUp = 55;
constexpr int kPoseFaceDown = 56;       // flat face down, arms bent by the head
constexpr int kPoseFaceDownArmsAlong = 57;
constexpr int kPoseClimbingOut = 78;    // kneeling up out of a tunnel
constexpr int kPoseAllFours = 79;       // on hands and knees
constexpr int kPoseCrawling = 81;       // crawling: the left hand and the right knee forward
constexpr int kPoseDroppingToKnees = 82;
constexpr int kPoseFallingFaceFirst = 87, kPoseFallenFaceFirst = 89;
constexpr int kPoseLosingBalance = 90;  // pitched forward, arms flung out
constexpr int kPoseInjuredLeg = 98;     // and 99: weight off the leg, hands on the thigh
constexpr int kPoseWhatNow = 137;       // arms spread, palms up
constexpr int kPoseDismay = 142;        // both hands on the head
constexpr int kPoseHeadInjury = 154;    // a hand holding the head
constexpr int kPoseLyingBackRolled = 176;  // the legs coming down after a roll
constexpr int kPoseKneelingUp = 180;    // straightening off the floor on one knee
constexpr int kPoseInjuredWalk = 230;
constexpr int kPoseSwayBack = 234, kPoseSwayFront = 235;  // dizzy
constexpr int kPoseBlind = 236, kPoseBlindOther = 237;    // groping with the arms out
constexpr int kPoseBlindOnTheBack = 1349, kPoseBlindFaceDown = 1350;  // groping, lying
constexpr int kPoseSatDownHard = 251;   // leaning back on the hands
constexpr int kPoseRolledOntoSeat = 1353;  // after a fall face first: rolled over, propped up, knees up
constexpr int kPoseFacebusterSitUp = 1410;  // the falling facebuster's own: rolled onto the seat and sat up
constexpr int kPoseStruckLow = 862;     // curled up on the back
constexpr int kPoseRestlessFront = 863, kPoseRestlessBack = 864;  // lying, rolling onto the side

// Grabs, the tie-up and the social contacts.
constexpr int kPoseGrabWindUp = 31, kPoseGrabLunge = 32, kPoseGrab = 33;
constexpr int kPoseTieUpRightStep = 34, kPoseTieUpLeftStep = 35;  // feet together, about to step
constexpr int kPoseTieUpLeaning = 36;   // planted, leaning into the partner
constexpr int kPoseTieUpHeld = 37;      // bent lower under the partner's grip
constexpr int kPosePiledriverSitBack = 380;
constexpr int kPoseSnappedOver = 1341;  // the snap suplex's victim upside down over the top
constexpr int kPoseBostonCrab = 576, kPoseBostonCrabHigh = 578;
constexpr int kPoseMountedCovering = 580, kPoseMountedBlow = 582, kPoseMountedStruck = 583;
constexpr int kPoseMounted = 584;       // astride a body's chest, both hands at its throat
constexpr int kPoseGreeting = 1040;     // waving the right hand overhead
constexpr int kPoseHandshake = 1041, kPoseHandshakeClasped = 1042, kPoseHandshakePumped = 1043;
constexpr int kPoseFendOff = 1047, kPoseTurnDownHug = 1048;

// Carrying, giving and using things.
constexpr int kPoseCarryFurniture = 272, kPoseLiftFromBelow = 273, kPoseReachFar = 275;
constexpr int kPosePutDown = 276;
constexpr int kPoseThrowWindUp = 277, kPoseThrowRelease = 279;
constexpr int kPoseChairSwingFirst = 350, kPoseChairSwingLast = 352;
constexpr int kPoseRunSteelChair = 353, kPoseSteelChair = 354;
constexpr int kPoseHeaveUp = 358, kPoseSwingUp = 359;  // swinging a heavy object up
constexpr int kPoseGuitar = 493;
constexpr int kPoseDrinking = 979;      // a bottle tipped to the mouth
constexpr int kPosePhone = 1001;        // the right arm holding a phone to the ear
constexpr int kPoseShotWindUp = 1024, kPoseShotRelease = 1025, kPoseShotFollow = 1026;
constexpr int kPoseMachineGun = 1039;
constexpr int kPoseGiving = 1053;       // the right hand held out with something in it
constexpr int kPoseShowing = 1054;      // the near arm held up high
constexpr int kPoseReading = 1055;
constexpr int kPoseSweepForward = 1059, kPoseSweepBack = 1060;
constexpr int kPoseVending = 1118, kPoseVendingPress = 1119;
constexpr int kPoseReloading = 1189, kPoseReloadShut = 1190;
constexpr int kPoseRifle = 1229;        // aiming a rifle from the shoulder

// Seats and rides: the seated poses run kPoseSeated..kPoseSeatLast.
constexpr int kPoseSeated = 677, kPoseSeatedLeaning = 679, kPoseSeatLast = 680;
constexpr int kPoseMotorcycle = 1002, kPoseWheelchair = 1003;
constexpr int kPoseCrutchWalk = 1063, kPoseCrutchLean = 1067, kPoseCrutchSway = 1068;

// Life: feelings, needs, sleep and prayer.
constexpr int kPoseDancing = 360;
constexpr int kPoseCrying = 1028, kPoseCryingKneeling = 1029;
constexpr int kPoseDyingFaceDown = 1034;
constexpr int kPoseAsleep = 1052;       // on the back, a hand under the head
constexpr int kPoseSittingBackToSleep = 1346;  // between kneeling and lying down to sleep
constexpr int kPoseReaction = 1056;
constexpr int kPoseMourning = 1069;     // head bowed, hands clasped in front
constexpr int kPoseAccident = 95, kPoseUrinating = 1074, kPoseVomiting = 1076;
constexpr int kPoseSquatting = 1075;    // squatting low: the right forearm and hand go behind
constexpr int kPosePraying = 1077;      // bowed to the floor from the knees
