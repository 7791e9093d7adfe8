// The objects of the world: the item and weapon type tables, the persistent item and weapon
// stocks, and the scene weapons as far as the shell and the figures read them.
#pragma once

#include <array>
#include <string>
#include <vector>

// The stocks' capacities. A fresh layout holds at most 184 items and 234 weapons; the rest is
// room for objects made during a career and a bound on what a damaged store can ask for.
constexpr int kMaxStockItems = 400;
constexpr int kMaxStockWeapons = 1000;

constexpr int kMaxWeapons = 100;        // scene weapon slots: a scene loads at most this many
// Scene item slots: every item of the world can gather in one place. Only slots below
// kItemRefLimit can be named by a pick-up target, since 100 and above name weapons.
constexpr int kMaxItems = kMaxStockItems;
constexpr int kItemRefLimit = 100;
constexpr int kWeaponTypes = 54;        // weapon types 0..54 (0 "None")
constexpr int kItemTypes = 20;          // item types 1..20
constexpr int kMaxEffects = 30;         // slots of each effect pool

// Weapon type codes that other routines name.
enum WeaponTypeCode : int {
  kWeapNone = 0,
  kWeapFootball = 1,
  kWeapBasketball = 2,
  kWeapCigarette = 3,
  kWeapMicrophone = 4,
  kWeapSteelChair = 5,
  kWeapGuitar = 6,
  kWeapAmericanFootball = 7,
  kWeapWaterBottle = 8,
  kWeapTennisRacket = 9,
  kWeapGolfClub = 10,
  kWeapSnookerCue = 11,
  kWeapHockeyStick = 12,
  kWeapBaseballBat = 13,
  kWeapTrophy = 14,
  kWeapDumbbell = 15,
  kWeapBeerBottle = 16,
  kWeapFork = 17,
  kWeapKnife = 18,
  kWeapHammer = 19,
  kWeapCamera = 20,
  kWeapBook = 21,
  kWeapCane = 22,
  kWeapBroom = 23,
  kWeapPlank = 24,
  kWeapPipe = 25,
  kWeapNightstick = 26,
  kWeapGift = 27,
  kWeapExplosive = 28,
  kWeapCrutch = 29,
  kWeapBagOfCoins = 30,
  kWeapBriefcase = 31,
  kWeapExtinguisher = 32,
  kWeapGun = 33,
  kWeapTablet = 34,
  kWeapMobilePhone = 35,
  kWeapBrassKnuckles = 36,
  kWeapCash = 37,
  kWeapSword = 38,
  kWeapMachineGun = 39,
  kWeapPayPhone = 40,
  kWeapSandwich = 41,
  kWeapMeat = 42,
  kWeapApple = 43,
  kWeapBanana = 44,
  kWeapCarrot = 45,
  kWeapPizza = 46,
  kWeapChocolate = 47,
  kWeapSoda = 48,
  kWeapShovel = 49,
  kWeapToiletPaper = 50,
  kWeapRifle = 51,
  kWeapRevolver = 52,
  kWeapSyringe = 53,
  kWeapMedicalKit = 54,
};

// Item type codes that other routines name.
enum ItemTypeCode : int {
  kItemTable = 1,
  kItemSnookerTable = 2,
  kItemLadder = 3,
  kItemSteps = 4,
  kItemCrate = 5,
  kItemTrashcan = 6,
  kItemCardboardBox = 7,
  kItemCoffin = 8,
  kItemTree = 9,
  kItemStretcher = 10,
  kItemGlassPane = 11,
  kItemFoldChair = 12,
  kItemOfficeChair = 13,
  kItemMotorcycle = 14,
  kItemWheelchair = 15,
  kItemBed = 16,
  kItemToilet = 17,
  kItemTelevision = 18,
  kItemVendingMachine = 19,
  kItemBarrel = 20,
};

// Grip classes and gun kinds of the weapon type table.
constexpr int kGripSteelChair = 2, kGripRifle = 8;
constexpr int kGunMachine = 2;
struct ObjectTables {
  // Item types 1..20, filled once at start-up.
  int no_itemtypes = kItemTypes;
  std::array<std::string, kItemTypes + 1> iName{};   // display name
  std::array<std::string, kItemTypes + 1> iFile{};   // sprite class
  std::array<std::string, kItemTypes + 1> iSound{};  // smash sound
  std::array<int, kItemTypes + 1> iDamage{};         // pain dealt to a body that collides with it
  std::array<int, kItemTypes + 1> iFlammable{};      // 0 never burns, 1 burns, 2 burns and may burst
  std::array<int, kItemTypes + 1> iWidth{};          // half width
  std::array<int, kItemTypes + 1> iHeight{};         // top above the base point
  std::array<int, kItemTypes + 1> iDepth{};          // footprint behind the floor line
  std::array<int, kItemTypes + 1> iCarryHeight{};    // held above the carrier's feet, whole
  std::array<int, kItemTypes + 1> iCarryBroken{};    // the same, broken
  std::array<int, kItemTypes + 1> iSeat{};           // -1 lie on, 0 no seat, 1 sit on, 2 ride

  // The item stock, by stock id 1..iStock: all the furniture of the world.
  int iStock = 100;
  std::array<int, kMaxStockItems + 1> stock_iType{};
  std::array<int, kMaxStockItems + 1> stock_iColour{};    // tint 0 none .. 4 orange
  std::array<int, kMaxStockItems + 1> stock_iLocation{};  // 0 out of the world
  std::array<double, kMaxStockItems + 1> stock_iX{}, stock_iY{};
  std::array<int, kMaxStockItems + 1> stock_iDir{};       // +1 or -1
  std::array<int, kMaxStockItems + 1> stock_iBroken{};
  std::array<int, kMaxStockItems + 1> stock_iStacked{};   // stock id of the item it rests on
  std::array<int, kMaxStockItems + 1> stock_iFire{};      // burn frames left
  std::array<int, kMaxStockItems + 1> stock_iOrigin{};    // where the layout put it
  std::array<double, kMaxStockItems + 1> stock_iOriginX{}, stock_iOriginY{};

  // Weapon types 0..54, filled once at start-up.
  int no_weaptypes = kWeaponTypes;
  std::array<std::string, kWeaponTypes + 1> weapName{};
  std::array<std::string, kWeaponTypes + 1> weapFile{};   // sprite ("" none)
  // The sound each weapon type makes, by asset name ("" none).
  std::array<std::string, kWeaponTypes + 1> weapSound{};
  std::array<int, kWeaponTypes + 1> weapDamage{};
  std::array<int, kWeaponTypes + 1> weapWidth{};          // reach and pick-up half width
  std::array<int, kWeaponTypes + 1> weapDepth{};          // pick-up band
  std::array<int, kWeaponTypes + 1> weapWeight{};         // gravity a frame while airborne
  // The grip class of each weapon type; 5 keeps the right hand open (balls, most food).
  std::array<int, kWeaponTypes + 1> weapHold{};
  std::array<int, kWeaponTypes + 1> weapTaunt{};          // pose frame, -k animated taunt, 0 own
  std::array<int, kWeaponTypes + 1> weapExplode{};        // burst style, 0 or -1 none
  std::array<int, kWeaponTypes + 1> weapFlammable{};
  std::array<int, kWeaponTypes + 1> weapBall{};
  std::array<int, kWeaponTypes + 1> weapGun{};            // 0 none, 1 pistol, 2 machine gun, 7 rifle
  std::array<int, kWeaponTypes + 1> weapCost{};

  // The weapon stock, by stock id 1..weapStock: every hand-held object of the world. A slot
  // whose y is below 0 is free: used up, and kept for reuse with its type and location. The
  // columns are made at their full capacity and never resized, so no frame allocates.
  int weapStock = 0;
  std::vector<int> stock_weapType = std::vector<int>(kMaxStockWeapons + 1);
  std::vector<int> stock_weapColour = std::vector<int>(kMaxStockWeapons + 1);
  std::vector<int> stock_weapLocation = std::vector<int>(kMaxStockWeapons + 1);
  std::vector<double> stock_weapX = std::vector<double>(kMaxStockWeapons + 1);
  std::vector<double> stock_weapY = std::vector<double>(kMaxStockWeapons + 1);
  std::vector<int> stock_weapDir = std::vector<int>(kMaxStockWeapons + 1);
  // Above 0 the item stock id it rests on; -1..-4 a wall hook of the Main Hall; 0 neither.
  std::vector<int> stock_weapStacked = std::vector<int>(kMaxStockWeapons + 1);
  // The roster character holding each stock weapon (0 none); its charHolding names it back.
  std::vector<int> stock_weapHolder = std::vector<int>(kMaxStockWeapons + 1);
  // 0 in the hand, 1 or 2 worn.
  std::vector<int> stock_weapWear = std::vector<int>(kMaxStockWeapons + 1);
  std::vector<int> stock_weapFire = std::vector<int>(kMaxStockWeapons + 1);

  // Scene items, by scene slot 1..no_items.
  int no_items = 0;
  std::array<int, kMaxItems + 1> iStockID{};  // the stock entry each scene item came from
  std::array<int, kMaxItems + 1> iSprite{};
  std::array<int, kMaxItems + 1> iType{};               // ItemType
  std::array<int, kMaxItems + 1> iColour{};             // tint code 0..4
  std::array<double, kMaxItems + 1> iX{}, iY{}, iGround{};  // base point and floor line
  std::array<double, kMaxItems + 1> iOldX{}, iOldY{};   // last frame's base point
  std::array<int, kMaxItems + 1> iDir{}, iOldDir{};     // +1 or -1, and the facing shown
  std::array<double, kMaxItems + 1> iAngle{};           // tilt, degrees
  std::array<double, kMaxItems + 1> iOldAngle{}, iTargetAngle{};  // tilt shown and tilt sought
  std::array<int, kMaxItems + 1> iBroken{};
  std::array<int, kMaxItems + 1> iStacked{};            // supporting item slot, 0 none
  std::array<int, kMaxItems + 1> iCarrier{};            // carrying player, 0 none
  std::array<int, kMaxItems + 1> iRider{};              // seated player, 0 none
  std::array<int, kMaxItems + 1> iFire{};               // burn frames left
  std::array<int, kMaxItems + 1> iAnim{}, iAnimTim{};   // iAnim 1 with iAnimTim 0 starts a wobble
  std::array<int, kMaxItems + 1> iFrame{}, iOldFrame{}; // frame to show (1 whole, 3 broken), shown
  std::array<double, kMaxItems + 1> iWheelSpin{};       // the turn of a vehicle's wheels this frame
  std::array<double, kMaxItems + 1> iWheelAngle{};      // the wheels' rotation
  std::array<double, kMaxItems + 1> iZ{};               // drawing depth
  std::array<double, kMaxItems + 1> iFilterZ{};         // sort depth after the yard-fence rule
  std::array<int, kMaxItems + 1> iLogID{};              // entry in the depth list
  std::array<double, kMaxItems + 1> iTravelX{};         // its own horizontal motion this frame
  std::array<double, kMaxItems + 1> iTravelY{};         // and its vertical motion
  std::array<double, kMaxItems + 1> iPushX{}, iPushY{}; // where a push slides it (x, floor line)
  std::array<int, kMaxItems + 1> iPushTim{};            // frames of push left
  std::array<int, kMaxItems + 1> iWatchTim{};           // frames a television keeps its watchers

  // Scene weapons, by scene slot 1..no_weaps. On the editor and court screens slot p holds the
  // prop of figure p.
  int no_weaps = 10;
  std::array<int, kMaxWeapons + 1> weapType{};
  std::array<int, kMaxWeapons + 1> weapStockID{};
  std::array<int, kMaxWeapons + 1> weapSprite{};
  std::array<int, kMaxWeapons + 1> weapColour{};
  // 0 while the weapon is held in the hand, above 0 while it is worn.
  std::array<int, kMaxWeapons + 1> weapWear{};
  // Where each scene weapon is (y below 0: out of the scene) and the floor line under it.
  std::array<double, kMaxWeapons + 1> weapX{}, weapY{}, weapGround{};
  std::array<double, kMaxWeapons + 1> weapOldX{}, weapOldY{};  // position drawn last
  std::array<double, kMaxWeapons + 1> weapZ{}, weapFilterZ{};  // drawing and sort depth
  std::array<int, kMaxWeapons + 1> weapLogID{};                // entry in the depth list
  std::array<double, kMaxWeapons + 1> weapAngle{}, weapOldAngle{}, weapTargetAngle{};
  std::array<int, kMaxWeapons + 1> weapDir{}, weapOldDir{};
  std::array<int, kMaxWeapons + 1> weapAnim{}, weapAnimTim{};
  // Frame to show (1 loose, 2 in the hand, 3 special) and the frame shown last.
  std::array<int, kMaxWeapons + 1> weapFrame{}, weapOldFrame{};
  // Above 0 the scene item it rests on; below 0 a wall hook (the pay phones); 0 neither.
  std::array<int, kMaxWeapons + 1> weapStacked{};
  std::array<int, kMaxWeapons + 1> weapHolder{};     // holding player, 0 none
  std::array<int, kMaxWeapons + 1> weapOldHolder{};  // who held or threw it last
  std::array<double, kMaxWeapons + 1> weapGravity{}, weapFlight{};  // vertical and horizontal speed
  std::array<int, kMaxWeapons + 1> weapReboundTim{};
  std::array<int, kMaxWeapons + 1> weapFire{};       // burn frames left
  std::array<int, kMaxWeapons + 1> weapShoot{};      // muzzle-flash frames left
  std::array<int, kMaxWeapons + 1> weapRinging{};    // ringing frames left

  // The sprites of the pooled explosions, spurts and pools, by slot 1..no_explosions and so on.
  std::array<int, kMaxEffects + 1> exSprite{}, spurtSprite{}, poolSprite{};
  int spurtRotor = 0;                               // the spurt used last
  std::array<double, kMaxEffects + 1> spurtSpeed{};  // most frames a liquid spurt advances a tick

  // Explosions: 1 splash sprite, 0 fireball; the style running, 0 idle 1 running, tick 0..13.
  std::array<int, kMaxEffects + 1> exSpriteType{}, exType{}, exState{}, exTim{}, exLogID{};
  std::array<int, kMaxEffects + 1> exCause{};  // player credited with the blast, 0 none
  std::array<double, kMaxEffects + 1> exX{}, exY{}, exGround{}, exZ{}, exSizeX{}, exSizeY{};
  int exRotor = 0;  // the explosion used last
  // Spurts: 0 liquid sprite, 1 puff; the style, 0 idle 1 running, the frame reached.
  std::array<int, kMaxEffects + 1> spurtSpriteType{}, spurtType{}, spurtState{}, spurtTim{};
  std::array<int, kMaxEffects + 1> spurtParent{};    // limb sprite a liquid sticks to, 0 none
  std::array<int, kMaxEffects + 1> spurtParentID{};  // 1..99 a player's head, 200 + n weapon n
  std::array<int, kMaxEffects + 1> spurtLogID{}, spurtDir{};
  std::array<double, kMaxEffects + 1> spurtX{}, spurtY{}, spurtZ{}, spurtSize{}, spurtAlpha{}, spurtAngle{};
  // Puddles on the floor.
  std::array<int, kMaxEffects + 1> poolState{}, poolDir{}, poolLogID{};
  std::array<double, kMaxEffects + 1> poolX{}, poolY{}, poolSizeX{}, poolSizeY{}, poolAlpha{};
  std::array<int, kMaxEffects + 1> poolSweeper{};  // the player sweeping it this frame, 0 none
  int poolRotor = 0;  // the puddle used last
};

// Scene item slot i when it is one of the scene's (1..no_items), else 0.
inline int SceneItem(const ObjectTables& t, int i) { return i >= 1 && i <= t.no_items && i <= kMaxItems ? i : 0; }
// Scene weapon slot w when it is one of the scene's (1..no_weaps), else 0.
inline int SceneWeapon(const ObjectTables& t, int w) { return w >= 1 && w <= t.no_weaps && w <= kMaxWeapons ? w : 0; }
// The type of scene item i, 0 when i or its type is out of range (type row 0 is all zero).
inline int ItemTypeOf(const ObjectTables& t, int i) {
  i = SceneItem(t, i);
  const int type = t.iType[i];
  return i > 0 && type >= 1 && type <= kItemTypes ? type : 0;
}
// The type of scene weapon w, 0 ("None") when w or its type is out of range.
inline int WeaponTypeOf(const ObjectTables& t, int w) {
  w = SceneWeapon(t, w);
  const int type = t.weapType[w];
  return w > 0 && type >= 0 && type <= kWeaponTypes ? type : 0;
}
