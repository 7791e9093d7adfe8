// The sound table and the state of the looping channels. A sound is held by its asset name;
// an empty name is "no sound" and plays nothing.
#pragma once

#include <array>
#include <string>

using Sound = std::string;

struct SoundTables {
  std::array<Sound, 2> sTheme{};
  Sound sClick, sBrowse, sProceed, sBack, sBlock;
  Sound sCash, sSignature;
  Sound sThud, sFall, sHardFall, sSwing;
  std::array<Sound, 9> sStep{};
  std::array<Sound, 6> sHighImpact{}, sLowImpact{};
  std::array<Sound, 6> sPain{};
  std::array<Sound, 4> sAgony{}, sDeath{};
  Sound sChoke, sRelief, sCry;
  std::array<Sound, 6> sFemPain{};
  std::array<Sound, 4> sFemAgony{}, sFemDeath{};
  Sound sFemChoke, sFemRelief, sFemCry;
  Sound sSnore, sBleed, sBend;
  Sound sItem, sCageSmash, sCageStep, sSplash, sGlass, sEngine, sWheels, sGunshot, sReload;
  std::array<Sound, 4> sGuitar{};
  Sound sEat, sSip, sGulp, sNet;
  Sound sFireLoop, sIgnite, sExpire, sExplode;
  Sound sDoor, sCellDoor, sBuzzer, sAnnounce, sCheer, sJeer, sScurry;
  Sound sAlarm, sPhone;
  std::array<Sound, 7> sAtmos{};

  // Channels are platform handles, 0 = none.
  int chTheme = 0;            // the music; none while silent
  int chThemePlaying = 0;     // number of the theme playing, 0 none
  int chThemePause = 0;
  double chThemeVol = 1;      // the music's volume now
  double chThemeTarget = 1;
  int chAtmos = 0;            // the ambience loop
  int arenaAtmos = 1;         // ambience number playing, 0 none
  double atmosVol = 0.1;      // the ambience's volume now
  double atmosTarget = 0.5;   // the volume it drifts toward
  int chFire = 0;             // the game scene's fire loop
  double arenaFire = 0;       // fire loudness gathered this frame
  int chPhone = 0;            // the game scene's ringing loop
  double phoneVol = 0;        // ringing loudness gathered this frame
  int chAlarm = 0;            // the alarm while a warrant is out; none while silent
};
