// The scene of play. It owns the stage, the score, the event runner and its script, the input
// state, the HUD gauges, the continue screen and the skill data with the skill commander; the
// players and the enemies live in its two lists of shared pointers. Each frame it runs the
// scripts, acts on the requests they leave in event variables, moves and collides every object,
// resolves the attacks, and draws the world, the HUD and the script pictures.
//
// The member functions live in several files:
//   scenes/Battle.cpp              construction, destruction, the frame, stage changes, sky mode,
//                                  the continue step and the skill commander step
//   scenes/BattlePhysics.cpp       gravity, chip collision, friction, wall response
//   scenes/BattlePhysicsHits.cpp   attack resolution, attack drawing, souls, bomb request
//   scenes/BattlePhysicsSkills.cpp skill progress and releases; the skill data, block and commander
//
// Others reach into the battle only through the pointers it hands out: the event runner holds
// freezeFlag, input, score, players, enemies and controlNumber; the player holds input, score,
// skillData, skillUses and the enemy list; the camera holds the player's position and the player.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "combat/OpponentList.h"  // PlayerList, EnemyList
#include "core/FloatRect.h"
#include "core/GraphCache.h"
#include "events/EventVariables.h"
#include "scenes/Scene.h"

class Stage;
class Event;
class EventScript;
class Score;
class InputState;
class Continue;
class StatusGauge;
class EnemyLifeGauge;
class SkillCommander;
class SkillData;
class SkillInfo;
class SkillBlock;
class MovingObject;
struct SkillUseRecord;

// The owned list of skill descriptions (built by buildSkillInfoList).
using SkillInfoList = std::list<SkillInfo>;

class Battle : public Scene {
public:
    uint8_t mode = 0;             // 0 battle, 1 tutorial, 2 practice (skill uses count only in 0)
    uint8_t freezeFlag = 0;       // non-zero: objects, skill progress, score tick and camera stand still
    int32_t tabCooldown = 0;      // frames before Tab may open the skill commander again
    int32_t controlNumber = 0;    // the scripts' own value; the battle never reads it
    uint8_t hitParity = 1;        // toggled each frame; attacks are tested on frames where it is 1
    uint8_t autoStageChange = 0;  // 1: the counter's checkpoint rule may build the next section
    PlayerList players;           // the player (also the sky-mode player and a bomb)
    EnemyList enemies;            // enemies, bosses, soul orbs, stage doors and pots
    // The two lists as views, enemies first: the order of update and drawing.
    std::vector<OpponentList> objectLists;
    Stage* stage = nullptr;                    // owned
    int8_t stageNumber = 0;                    // the current stage as setStage counts it
    Event* event = nullptr;                    // owned
    EventScript* eventScript = nullptr;        // owned
    Score* score = nullptr;                    // owned
    InputState* input = nullptr;               // owned
    Continue* continueScreen = nullptr;        // owned
    StatusGauge* statusGauge = nullptr;        // owned
    EnemyLifeGauge* enemyLifeGauge = nullptr;  // owned
    uint8_t commanderOpen = 0;                 // 1 while the skill commander is open
    SkillCommander* skillCommander = nullptr;  // owned
    SkillData* skillData = nullptr;            // owned
    SkillInfoList* skillInfos = nullptr;       // owned
    SkillBlock* skillBlock = nullptr;          // owned
    std::list<SkillUseRecord> skillUses;       // appended by the player's attacks, consumed each frame

    Battle();
    ~Battle() override;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // One frame; 0 to stay, -1 when the battle is over.
    int8_t update() override;
    // The two halves of a frame before the skill commander step: everything up to the drawing
    // (non-zero: the battle is over and nothing is drawn), then the drawing.
    int8_t stepFrame();
    void drawFrame();
    // Builds the current section's events again and resets the lives.
    virtual void resetEvents();
    // Builds the events of the section the counter has reached, and loads with them what the
    // battle itself will need in that section (the stages its events change to, the sky player's
    // sheet in the final section).
    void buildSection();
    // The pictures that a new battle (or the tutorial or practice, built on it) loads first, as
    // requests for the image cache, without making the battle or loading anything: the hero's
    // sheets, the effects, the gauges, the skill icons, the first stage and the opening's pictures.
    // Loaded ahead (and decoded on the image batches' workers), the battle's construction finds
    // them in the cache.
    static std::vector<PictureRequest> requestPictures();

    // Replaces the stage; -1 steps through the stages 1 to 5. The caller refreshes the camera's
    // stage size (refreshCameraStage).
    void setStage(int32_t n);
    // Copies the stage's width and height to the camera.
    void refreshCameraStage();
    // The game-over and continue step; -1 means that the battle ends.
    int32_t updateContinue();
    // Replaces the player by the sky-mode player.
    void switchToShootingPlayer();

    // Physics and hit resolution, applied to a living object of one of the lists.
    void applyGravity(MovingObject& o);
    void collideWithStage(MovingObject& o);
    // Moves the rectangle by delta in 25-pixel steps; the first solid corner (1..4) or 0.
    int32_t sweepRect(FloatRect* rect, FloatRect delta);
    // The first solid corner (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right) or 0.
    int32_t solidCorner(FloatRect rect);
    void hitWall(MovingObject& o);
    void resolveAttacks(MovingObject& o);
    void drawAttacks(MovingObject& o);
    // Leaves soul orbs worth soul x the cool-rank multiplier at the position.
    void dropSouls(int32_t soul, FloatRect position);
    void spawnBomb(const std::shared_ptr<Player>& p);
    void updateSkillProgress();
    void checkSkillUnlock(int8_t skillNumber);
    void releaseSkill(int8_t skillNumber);

protected:
    static constexpr int kTutorialStage = 5;
    static constexpr int kCameraCatchUpFrames = 30;

    // The objects' pass of a frame (unless frozen): every object, then skill progress, the score
    // tick and the camera.
    void updateWorld();
    // Every object, then every object's attacks with their hit effects.
    void drawObjects();
    // The HUD gauges: the back with the set cursor, the skill blocks, life and soul.
    void drawGauges();
    // Closes the open skill commander: its Tab delay and the battle's cooldown, the freeze lifted,
    // every player's skill selection refreshed.
    void closeSkillCommander();
    // The practice and tutorial start: `hero` (without the score) replaces the player at
    // (startX, 600) on the tutorial stage, the camera follows it and has caught up, the gauges
    // show it.
    void startOnTutorialStage(const std::shared_ptr<Player>& hero, float startX);
    // True while variable 23 asks for the boss gauge and an enemy exists.
    bool bossGaugeShown() const;
    // Keeps the larger of the stored best score and the current score.
    void keepBestScore();
    // One update pass over a list: update, removal with souls, physics and attacks.
    template <typename List> void updateObjects(List& list);
    // The skill commander step at the end of the frame.
    void updateSkillCommander();
    // Points the status gauges at this player's life and soul.
    void attachGaugesToPlayer(Player& p);
    // Wires a new player like the first one: targets, skill selection, skill uses, input, score.
    void wirePlayer(Player& p);

    // The skill parts: skill data, descriptions, the block display (icon holder) and the commander.
    void createSkillParts();
    void destroySkillParts();
    void saveSkills();
    void loadSkills();
    void drawSkillBlockGauges();
    int32_t skillSetCursor() const;
    // True when there is a commander to open.
    bool commanderAvailable() const;
    // One frame of the open commander: 0 when it closes.
    int32_t runCommander();
    // The commander's own Tab delay after it closed.
    void setCommanderTabDelay(int32_t frames);
    // The sky-mode grid: skills 36, 37, 38, both cursors 0, the commander's tab set reloaded.
    void loadSkyModeGrid();
    void setCommanderSkyMode();
};

// True when the world point lies on a solid chip of the stage (false outside the grid).
bool isSolidChip(const Stage& stage, float x, float y);
