// The event variables and event counter values that a scene and its scripts both use. Each scene has
// its own Event, so a number means something only in the scene named beside it. Scripts and scenes
// name these constants rather than bare numbers.
#pragma once

namespace EventVar {
// Battle (and the practice and tutorial scenes built on it).
inline constexpr int PauseMenuState = 0;  // pause menu: 0 closed, 1 open, 5 opening or closing
inline constexpr int PauseMenuLock = 1;   // 1 while the skill commander is open; the menu opens only at 0
inline constexpr int Lives = 10;          // lives left; also copied into the continue screen's variable 10
inline constexpr int StageChange = 15;    // > 0: the battle changes to that stage and sets 0
inline constexpr int SkillRelease = 16;   // > 0: the battle releases that skill and sets 0
inline constexpr int OneUp = 17;          // set to 1 by the hit resolution, cleared by the one-up rule
inline constexpr int GameOver = 18;       // 1 starts the continue screen, 2 while it runs, 0 after
inline constexpr int SkyMode = 19;        // > 0: the battle switches to the sky-mode player and sets 0
inline constexpr int SaveSkills = 20;     // > 0: the battle saves the skills and sets 0
inline constexpr int NoSkillSave = 21;    // non-zero: no skill save when the battle ends
inline constexpr int HideHud = 22;        // non-zero: a story scene runs and the HUD is hidden
inline constexpr int BossGauge = 23;      // > 0: the first enemy's life is shown as the boss gauge
inline constexpr int NoTitleCard = 24;    // non-zero: the section's title card (and all after it) waits
inline constexpr int LoadSkills = 25;     // > 0: the battle loads the skills and sets 0
inline constexpr int FinalScore = 40;     // the score the ending shows

// Tutorial: set to 1 by the scene when it opens the skill commander; the lesson waits for it.
inline constexpr int TutorialCommanderOpened = 0;

// Title and continue screens.
inline constexpr int MenuState = 1;  // their scripts' menu state
// Opening and ending.
inline constexpr int ChoiceState = 5;  // a two-button choice: 1, 2, 3
}  // namespace EventVar

namespace EventCount {
// Battle.
inline constexpr int Quit = -999;          // the pause menu's quit: back to the title
inline constexpr int Ending = -1001;       // the ending has finished: the best score is kept
inline constexpr int FinalSection = 3100;  // the checkpoint of the final section; no section of play follows
// Title: the chosen entry.
inline constexpr int TitleBattle = 11;
inline constexpr int TitleTutorial = 12;
inline constexpr int TitleSettings = 13;
inline constexpr int TitleQuit = 14;
inline constexpr int TitlePractice = 15;
// Title: the start screen, the start click (for one frame), the main title.
inline constexpr int TitleStartScreen = 1;
inline constexpr int TitleStartClick = 2;
inline constexpr int TitleMain = 3;
// Continue screen.
inline constexpr int Continue = 11;
inline constexpr int GiveUp = 12;
// Settings: 10 to 14 and 19 show the hovered entry's description; 100 saves and leaves.
inline constexpr int SettingsSaveAndLeave = 100;
inline constexpr int SettingsFirstOption = 10;  // 10 + i: option i was touched last
inline constexpr int SettingsBack = 19;         // the back button was touched last
// Tutorial: Tab opens the skill commander only at 8, it closes only at 14, and from 10 the
// script's pictures are drawn over everything.
inline constexpr int TutorialCommanderOpens = 8;
inline constexpr int TutorialLayersOnTop = 10;
inline constexpr int TutorialCommanderCloses = 14;
}  // namespace EventCount
