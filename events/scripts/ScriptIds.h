// Names for the numbers the scripts hand to their actions: music and sound ids (the tables of
// core/MusicTable.cpp and core/SoundFiles.h), enemy factory ids (the rows of enemies/EnemyRoster.cpp),
// the hero's scripted methods, the battle's stage requests (stages/StageFactory.cpp) and difficulty
// levels, the input switches of ControlWait, the camera's follow modes, picture blending and button
// kinds. Picture slots are named where their scene's script is (EventScript.h for the slots that
// several scripts share).
#pragma once

namespace MusicId {
inline constexpr int Skyscraper = 1;       // the stage music from checkpoint 2200
inline constexpr int WheatFields = 2;      // from 1000
inline constexpr int Apartments = 3;       // from 1800
inline constexpr int Countryside = 4;      // from 100
inline constexpr int Enemy10Released = 5;  // Enemy10's fight once everything is released
inline constexpr int Enemy09Fight = 6;
inline constexpr int Enemy08Fight = 7;
inline constexpr int FinalFight = 8;
inline constexpr int Title = 9;
inline constexpr int Lessons = 10;  // the tutorial and practice
inline constexpr int Ending = 12;
inline constexpr int FinalStory = 13;
inline constexpr int PrayerVigil = 14;  // the hero beside the fallen Enemy10
inline constexpr int PrayerPortrait = 15;
inline constexpr int OpeningStory = 16;
inline constexpr int PeaceVillage = 17;  // from 2500
inline constexpr int LastBattle = 20;    // Enemy10's fight, and the final fight skipped to, until released
}  // namespace MusicId

namespace SoundId {
inline constexpr int Hover = 100;       // the mouse came onto a button
inline constexpr int WipeChoice = 101;  // a choice that leaves the screen
inline constexpr int Switch = 103;      // a button pushed, a page turned
inline constexpr int StartClick = 200;
inline constexpr int Highlight = 300;  // a tutorial highlight comes up
inline constexpr int Card = 601;       // an introduction card
inline constexpr int SaucerSignal = 603;
inline constexpr int CardWhoosh = 604;  // just before a card
inline constexpr int Heartbeat = 606;
inline constexpr int Appear = 608;
inline constexpr int Bell = 609;
inline constexpr int Shine = 610;
inline constexpr int StageExit = 1056;
inline constexpr int SkillRelease = 1131;
inline constexpr int OneUp = 1132;
inline constexpr int FullVolume = 255;
}  // namespace SoundId

// The factory ids of AddEnemy.
namespace FactoryId {
inline constexpr int Enemy01 = 0;
inline constexpr int Enemy02 = 1;
inline constexpr int Enemy03 = 2;
inline constexpr int Enemy04 = 3;
inline constexpr int Enemy05 = 4;
inline constexpr int Enemy06 = 5;
inline constexpr int Enemy07 = 6;
inline constexpr int Enemy08 = 7;
inline constexpr int Enemy09 = 8;
inline constexpr int Enemy10 = 9;
inline constexpr int Enemy11 = 10;
inline constexpr int Enemy12 = 11;
inline constexpr int Pot = 47;
inline constexpr int Missile = 48;
inline constexpr int Enemy01Tutorial = 49;
inline constexpr int StageDoor = 50;
}  // namespace FactoryId

// RunPMethod: the hero's scripted event methods (player/PlayerEvents.cpp).
namespace HeroMethod {
inline constexpr int Landing = 201;  // drops in from above and lands
inline constexpr int WaitingPose = 202;
inline constexpr int PrayAndAscend = 203;
inline constexpr int RiseToSky = 204;
}  // namespace HeroMethod

// The battle's stage requests (ChangeStage).
namespace StageId {
inline constexpr int Apartments = 1;
inline constexpr int Cube = 2;
inline constexpr int Skyscraper = 3;
inline constexpr int Countryside = 4;
inline constexpr int WheatFields = 6;
inline constexpr int Heaven = 7;
inline constexpr int PreHeaven = 8;
inline constexpr int PeaceVillage = 9;
inline constexpr int Empire = 10;
}  // namespace StageId

// SetDifficulty: the level the enemies added from then on get.
namespace Difficulty {
inline constexpr int First = 1;
inline constexpr int Second = 2;
inline constexpr int Third = 3;
}  // namespace Difficulty

// ControlWait modes: the key and mouse enable bytes.
namespace Controls {
inline constexpr int ToggleBoth = 2;
inline constexpr int KeysOff = 4;
inline constexpr int MouseOff = 6;
inline constexpr int BothOn = 7;
inline constexpr int BothOff = 8;
}  // namespace Controls

// SetForceCamera: the camera's follow mode.
namespace CameraFollow {
inline constexpr int Limited = 0;  // catches up within its speed limits
inline constexpr int Snap = 3;     // jumps onto the followed point
inline constexpr int Stay = 4;     // keeps still
}  // namespace CameraFollow

// Picture blend modes.
namespace Blend {
inline constexpr int None = 0;
inline constexpr int Alpha = 1;
}  // namespace Blend

// ClickObjectReg kinds: the button class made.
enum class ButtonKind : int { Menu = 0, Continue = 1 };
