// The animation subsystem's tables: idle stances, walk cycles, the ground moves of each side,
// the animated taunts and the gesture pools.
#pragma once

#include <array>
#include <string>

// The animation state codes the code names, each named once. A family owns a range of codes
// (see the animation step's table); the names here are the states other code starts or tests.
constexpr int kAnimHeld = -1;          // held by a grappler: the grappler's code drives the body
constexpr int kAnimIdle = 0;
constexpr int kAnimSeated = 4;
constexpr int kAnimGettingUp = 5;
constexpr int kAnimRiding = 6;
constexpr int kAnimWalking = 10;
// Platforms and the cage.
constexpr int kAnimClimbOnto = 30, kAnimPerched = 31, kAnimClimbOff = 32, kAnimLanding = 33;
constexpr int kAnimCageHang = 35, kAnimCageOver = 36, kAnimCageDown = 37;
// Object handling and gestures.
constexpr int kAnimPickUp = 40, kAnimCarrying = 41, kAnimPlacing = 42, kAnimRepairing = 43;
constexpr int kAnimTaking = 44, kAnimPutDown = 45, kAnimThrow = 46, kAnimSnatching = 47;
constexpr int kAnimShouldering = 48, kAnimSettingFire = 49;
constexpr int kAnimStrapOn = 130, kAnimTakeOffWorn = 131, kAnimShow = 132, kAnimCountMoney = 133;
constexpr int kAnimVending = 139, kAnimReload = 142;
// Sells, hurt and falls.
// Back falls staggering behind, straight down and ahead; front falls likewise (54 and 55).
constexpr int kAnimBackFallBehind = 50, kAnimBackFall = 51, kAnimBackFallAhead = 52;
constexpr int kAnimFaceDown = 54, kAnimFallForward = 55, kAnimHurt = 60;
constexpr int kAnimHurtOnBack = 68, kAnimHurtLying = 69;
// Short falls on the spot: a stumble into the groggy crouch, onto the back, onto the front, onto
// all fours.
constexpr int kAnimStumble = 70, kAnimSmallFall = 71, kAnimHeavyFaceDown = 72, kAnimToAllFoursFall = 73;
// Collapses from the crawl onto the back, and from the groggy crouch onto all fours.
constexpr int kAnimCollapse = 77, kAnimCollapseToAllFours = 79;
// Airborne falls and throws: 80 and 83 land on the back, 81 and 82 (headlong) on the front.
constexpr int kAnimAirborneBack = 80, kAnimAirborneFront = 81, kAnimAirborneHeadlong = 82;
constexpr int kAnimAirborneLast = 83;
// Down, crawl and rise: lying codes run from kAnimLyingBack to kAnimLyingLast.
constexpr int kAnimLyingBack = 90, kAnimLyingFront = 91, kAnimToKnees = 92, kAnimAllFours = 93;
constexpr int kAnimCrawling = 94, kAnimRising = 95, kAnimGroggy = 96, kAnimStraightening = 97;
constexpr int kAnimLyingLast = 98, kAnimKipUp = 99;
// Life states: dying, sleep, prayer, digging and tunnels.
constexpr int kAnimDyingBack = 100, kAnimDyingFront = 101, kAnimCrying = 102;
constexpr int kAnimLyingDown = 103, kAnimAsleep = 104, kAnimWaking = 105;
constexpr int kAnimPrayingFirst = 106, kAnimPrayingLast = 108;
constexpr int kAnimDigging = 110, kAnimDiggingLast = 111, kAnimIntoTunnel = 112, kAnimOutOfTunnel = 113;
// Grapples: the grab begins every standing grapple (200 and up), the ground grab every ground one.
constexpr int kAnimGrab = 200, kAnimTieUp = 201, kAnimHug = 203, kAnimGiving = 205, kAnimParryCatch = 209;
// The standing moves that more than one family starts or tests.
constexpr int kAnimIrishWhip = 210, kAnimDrag = 216, kAnimPiledriver = 225, kAnimSittingPowerbomb = 227;
constexpr int kAnimSittingFacebuster = 230, kAnimFallingFacebuster = 231, kAnimBulldog = 268;
constexpr int kAnimHurricanranna = 281, kAnimLeapingBulldog = 284, kAnimSnapmare = 319, kAnimTombstone = 324;
constexpr int kAnimInvertedPiledriver = 331, kAnimBackbreaker = 332, kAnimGrabLegs = 339;
constexpr int kAnimSunsetFlip = 345, kAnimSunsetPiledriver = 346, kAnimSideBackbreaker = 355;
constexpr int kAnimLeapfrogBulldog = 358, kAnimTestOfStrength = 361, kAnimBurningHammer = 362;
constexpr int kAnimReverseShoulderBreaker = 364, kAnimCrucifixPowerbomb = 366, kAnimBackslide = 367;
constexpr int kAnimSittingNeckbreaker = 368, kAnimFallingNeckbreaker = 369, kAnimFallingClothesline = 370;
constexpr int kAnimMonkeyFlip = 380;
// The ground grapples: the grab, the places beside the body, the rise, and the ground moves that
// more than one family starts or tests.
constexpr int kAnimGroundGrab = 400, kAnimBesideBody = 401, kAnimAtHead = 402, kAnimAtLegs = 403;
constexpr int kAnimGroundRise = 405, kAnimCamelClutch = 418, kAnimMountedPunches = 424, kAnimChokeHold = 425;
constexpr int kAnimGroundArmBar = 427, kAnimFrontFaceLock = 428, kAnimLyingHeadlock = 429;
constexpr int kAnimSlingshot = 433, kAnimGroinStomp = 434;
// Strikes.
constexpr int kAnimStrikeBehindLow = 1020, kAnimHeadbutt = 1113, kAnimShove = 1116, kAnimSpit = 1117;
// Shots: a handgun, the machine gun, a rifle.
constexpr int kAnimHandgun = 1181, kAnimMachineGun = 1182, kAnimRifle = 1187;
constexpr int kAnimSplash = 1206;
// Leaps and dives: crouched on a platform, aiming, until the leap is let go; every dive's code
// lies from here on.
constexpr int kAnimLeapAim = 1300;
// The last codes of the families' ranges, and the first where no state above names it.
constexpr int kAnimStandingLast = 399, kAnimGroundLast = 499;
constexpr int kAnimAttackFirst = 1001, kAnimAttackLast = 1199;
constexpr int kAnimCrushFirst = 1201, kAnimCrushLast = 1299, kAnimLeapLast = 1399;

constexpr int kNoStances = 6;  // charStance 1..6
constexpr int kNoWalks = 3;    // charWalk 1..3
constexpr int kGroundSideLength = 14;  // the longer side's list
// Length of each side's ground move list (side 1 at the head, side 2 at the legs).
constexpr std::array<int, 3> kGroundMoveCount = {0, 14, 12};
constexpr int kFirstGroundMove = 410;
constexpr int kGroundMoveNames = 29;  // codes 410..438
constexpr int kNoTaunts = 54;         // animated taunts 1..54

struct AnimationTables {
  // The idle pose of each stance; index 0 holds no stance.
  std::array<int, kNoStances + 1> libStance{};
  // The first pose of each four-pose walk cycle; index 0 holds no walk.
  std::array<int, kNoWalks + 1> libWalk{};
  // The ground move codes of each side, indexed from 0 (index 0 is that side's drag-up).
  std::array<std::array<int, kGroundSideLength>, 3> libGroundMove{};
  // The name of ground move `code` at [code - 410].
  std::array<std::string, kGroundMoveNames> textGroundMove{};
  // The animated taunts 1..kNoTaunts: their two poses, the easing they show with (each pose holds
  // speed + 2 frames) and whether the pair repeats.
  std::array<int, kNoTaunts + 1> tauntAnimA{}, tauntAnimB{}, tauntSpeed{}, tauntLoop{};
  // The taunt pools other routines draw a gesture from (a pose, or -k for animated taunt k).
  std::array<int, 13> libDisappoint{};
  std::array<int, 21> libReferee{};
  std::array<int, 16> libAssault{};
  std::array<int, 24> libCelebrate{};
  std::array<int, 16> libGesture{};
};
