#include "scenes/Battle.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#include "combat/Attack.h"
#include "core/GraphCache.h"
#include "effects/Effect.h"
#include "effects/EffectGraphs.h"
#include "core/Camera.h"
#include "core/Data_Accessor.h"
#include "core/InputState.h"
#include "core/MusicTable.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "core/SoundTable.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/sky/Player_Shooting.h"
#include "events/scripts/EventScript.h"
#include "player/commander/SkillBlock.h"
#include "player/skills/SkillUseRecord.h"
#include "scenes/Continue.h"
#include "screen/HiddenDraws.h"
#include "screen/Hud.h"
#include "screen/Score.h"
#include "stages/StageFactory.h"

namespace {
// The lives at the start: the continue screen keeps them in a signed byte, and the scripts count
// them down one by one.
int startLives() { return battleKeys.inRange("Talvrin_Remaining", INT8_MIN, INT8_MAX); }
}  // namespace

Battle::Battle() {
    // What the scene loads is decoded together at the end, and the battle starts once it is: no frame
    // of play waits for a picture or shares the processor with decoding.
    const ImageBatch pictures(ImageBatch::Decoded);
    input = new InputState();
    score = new Score();
    Data_Accessor_Settings::load();
    Data_Accessor_Others::load();

    stageNumber = static_cast<int8_t>(battleKeys.bounded("debug_Stage"));
    setStage(stageNumber);
    camera.init3D();
    // At most the camera's closest zoom, so the view keeps a world pixel each way; 0 or less is ignored.
    camera.setMagnification(battleKeys.inRange("Camera_DefaultMagnification", INT_MIN, Camera::kMaxMagnification));
    refreshCameraStage();

    commanderOpen = 0;
    createSkillParts();

    auto player = std::make_shared<Player>();
    player->setPosition(FloatRect{300, 500, 300, 500});
    wirePlayer(*player);
    players.push_back(player);
    objectLists = {OpponentList(&enemies), OpponentList(&players)};
    camera.followTarget = &player->position;
    camera.followObject = player.get();

    statusGauge = new StatusGauge();
    attachGaugesToPlayer(*player);
    enemyLifeGauge = new EnemyLifeGauge();
    continueScreen = new Continue();

    loadEffectGraphs();
    // A skill-release notice may come in any section of play.
    loadImageCached(EventScript::kNoticeBannerFile);
    if (!soundEffectTable.loaded) loadSETable();
    loadMusicTable();

    event = new Event(&freezeFlag, input, score, &players, &enemies, &controlNumber);
    event->active = 1;
    autoStageChange = 1;
    eventScript = new EventScript(event);
    buildSection();

    const int lives = startLives();
    event->setVariable(EventVar::Lives, lives);
    continueScreen->event->setVariable(EventVar::Lives, static_cast<int8_t>(lives));
}

Battle::~Battle() {
    if (event->getVariable(EventVar::NoSkillSave) == 0) saveSkills();
    Data_Accessor_Others::save();

    // The objects point at the input state, the score, the skill data and the skill-use list, and
    // the camera at the player: let go of them before any of those is deleted.
    camera.followTarget = nullptr;
    camera.followObject = nullptr;
    objectLists.clear();
    enemies.clear();
    players.clear();
    skillUses.clear();

    delete stage;
    stage = nullptr;
    // The script and the runner point at the score and the input state: they go first.
    delete eventScript;
    delete event;
    delete score;
    delete input;
    delete statusGauge;
    delete enemyLifeGauge;
    delete continueScreen;
    destroySkillParts();
}

void Battle::wirePlayer(Player& p) {
    p.setTargets(OpponentList(&enemies));
    p.setSkillSelection(skillData);
    p.skillUses = &skillUses;
    p.input = input;
    p.score = score;
}

void Battle::attachGaugesToPlayer(Player& p) {
    statusGauge->lifeValue = &p.life;
    statusGauge->lifeMax = &p.maxLife;
    statusGauge->soulValue = &p.soul;
    statusGauge->soulMax = &p.maxSoul;
}

void Battle::refreshCameraStage() {
    if (!stage) return;
    camera.stageWidth = stage->width;
    camera.stageHeight = stage->height;
}

void Battle::keepBestScore() {
    if (othersValues.size() < 2) othersValues.resize(2, 0);
    othersValues[1] = std::max(othersValues[1], score->score);
}

void Battle::resetEvents() {
    buildSection();
    event->setVariable(EventVar::Lives, startLives());
}

void Battle::buildSection() {
    // The section's pictures and what the battle adds decode together (on worker threads, one a
    // core); play goes on once they are decoded.
    const ImageBatch pictures(ImageBatch::Decoded);
    eventScript->buildStageEvents();
    // The stages the section's events change to are loaded now, not in the frame of the change.
    std::set<int> stages;
    for (const EventData* ev : event->events)
        for (const EventDataDetails* action : ev->actions)
            if (const auto* change = dynamic_cast<const EventDataDetails_ChangeStage*>(action))
                stages.insert(change->stage());
    for (int n : stages) loadStagePictures(n);
    // The final section brings the sky player in during play: its sheet is loaded with the section.
    if (event->checkpoint == EventCount::FinalSection) {
        int32_t skyCells[PlayerCellsPerSheet];
        Player_Shooting::loadSheet(skyCells);
        RestorePicturePixels(skyCells[0]);  // should an earlier section have released it
    }
}

std::vector<PictureRequest> Battle::requestPictures() {
    const ImageBatch pictures;  // a cached picture asked for again after it gave up its pixels is read with it
    beginNotingRequests();
    std::make_unique<Player>().reset();
    loadEffectGraphs();
    loadImageCached(EventScript::kNoticeBannerFile);
    std::make_unique<StatusGauge>().reset();
    std::make_unique<EnemyLifeGauge>().reset();
    std::make_unique<SkillBlock>().reset();
    loadStagePictures(static_cast<int8_t>(battleKeys.bounded("debug_Stage")));
    // The opening (the first section unless a debug start says otherwise): its pictures are those
    // of a section build, as when the battle builds it.
    if (battleKeys.plain("debug_EventCount") == 0) {
        beginSectionPictures();
        EventScript::requestOpeningPictures();
        endSectionPictures();
    }
    return endNotingRequests();
}

void Battle::setStage(int32_t n) {
    if (n == -1) {
        stageNumber = static_cast<int8_t>(stageNumber + 1);
        if (stageNumber > 5) stageNumber = 1;
        n = stageNumber;
    }
    delete stage;
    const ImageBatch pictures;  // the stage's pictures are decoded together
    stage = buildStage(n).release();
}

void Battle::switchToShootingPlayer() {
    camera.followTarget = nullptr;
    camera.followObject = nullptr;
    if (!players.empty()) players.pop_front();

    std::shared_ptr<Player> sky = std::make_shared<Player_Shooting>();
    sky->setPosition(FloatRect{300, 500, 300, 500});
    wirePlayer(*sky);
    players.push_back(sky);
    camera.followTarget = &sky->position;
    camera.followObject = sky.get();
    attachGaugesToPlayer(*sky);
    loadSkyModeGrid();
}

template <typename List> void Battle::updateObjects(List& list) {
    for (auto it = list.begin(); it != list.end();) {
        const auto keep = *it;  // the object lives through its own update whatever it does to the list
        MovingObject& o = *keep;
        if (o.update()) {
            const int32_t type = o.getType();
            if (type != KindPlayer && type != KindEnemySoul && type != KindStageDoor) {
                dropSouls(o.maxSoul, o.getPosition());
            }
            if (camera.followObject == &o) {
                camera.followTarget = nullptr;
                camera.followObject = nullptr;
            }
            it = list.erase(it);
            continue;
        }
        if (o.noGravityTimer <= 0) applyGravity(o);
        collideWithStage(o);
        FloatRect p = o.getPosition();
        const FloatRect v = o.getVelocity();
        p.x1 += v.x1;
        p.y1 += v.y1;
        o.setPosition(p);
        resolveAttacks(o);
        ++it;
    }
}

int8_t Battle::update() {
    if (const int8_t r = stepFrame(); r != 0) return r;
    drawFrame();
    if (tabCooldown > 0) tabCooldown -= 1;
    updateSkillCommander();
    return 0;
}

int8_t Battle::stepFrame() {
    hitParity = hitParity ? 0 : 1;
    input->readFrame();

    if (updateContinue() != 0) {
        keepBestScore();
        return -1;
    }
    if (event->eventCounter == EventCount::Quit) return -1;
    if (event->eventCounter == EventCount::Ending) {
        keepBestScore();
        return -1;
    }
    if (event->getVariable(EventVar::SkyMode) > 0) {
        switchToShootingPlayer();
        setCommanderSkyMode();
        event->setVariable(EventVar::SkyMode, 0);
    }

    const int c = event->update();
    if (c % 100 == 0 && autoStageChange == 1 && battleKeys.bounded("debug_AutoStageChange") == 1) {
        buildSection();
    }
    stage->update();

    if (const int n = event->getVariable(EventVar::StageChange); n > 0) {
        setStage(n);
        refreshCameraStage();
        event->setVariable(EventVar::StageChange, 0);
    }
    if (const int k = event->getVariable(EventVar::SkillRelease); k > 0) {
        releaseSkill(static_cast<int8_t>(k));
        event->setVariable(EventVar::SkillRelease, 0);
    }
    if (event->getVariable(EventVar::SaveSkills) > 0) {
        saveSkills();
        event->setVariable(EventVar::SaveSkills, 0);
    }
    if (event->getVariable(EventVar::LoadSkills) > 0) {
        loadSkills();
        event->setVariable(EventVar::LoadSkills, 0);
    }

    if (!freezeFlag) updateWorld();
    if (!players.empty()) spawnBomb(players.front());
    statusGauge->update();

    if (bossGaugeShown()) {
        enemyLifeGauge->value = enemies.front()->life;
        enemyLifeGauge->max = enemies.front()->maxLife;
    }
    return 0;
}

void Battle::updateWorld() {
    updateObjects(enemies);
    updateObjects(players);
    updateSkillProgress();
    score->tick();
    camera.update();
}

bool Battle::bossGaugeShown() const { return !enemies.empty() && event->getVariable(EventVar::BossGauge) > 0; }

void Battle::drawFrame() {
    // Under a story picture or the continue screen's black when it fills the screen, the world, the
    // HUD and the pictures below it are drawn without writing a pixel. The continue screen draws its
    // pictures once it has started, before the story's.
    Event* const shownContinue = continueScreen->state >= 0 ? continueScreen->event : nullptr;
    const HiddenDraws hidden({shownContinue ? shownContinue->layer(1) : nullptr,
                              shownContinue ? shownContinue->layer(2) : nullptr, event->layer(1), event->layer(2)});
    stage->draw();
    camera.drawScreenFlash();
    drawObjects();
    if (bossGaugeShown()) enemyLifeGauge->draw();
    if (event->getVariable(EventVar::HideHud) == 0) {
        drawGauges();
        score->draw();
    }
    continueScreen->draw();
    event->draw();
}

void Battle::drawObjects() {
    // Every object, then every object's attacks and their hit effects.
    for (const OpponentList& list : objectLists) {
        for (MovingObject& o : list) o.draw();
    }
    const bool drawEffects = battleKeys.bounded("Effect_Draw") == 1;
    for (const OpponentList& list : objectLists) {
        for (MovingObject& o : list) {
            drawAttacks(o);
            if (!drawEffects) continue;
            for (Attack* a : o.attacks) {
                for (Effect* e : a->hitEffects) e->draw(a->lastContact, o.facing != 0);
            }
        }
    }
}

void Battle::drawGauges() {
    statusGauge->drawBack(skillSetCursor());
    drawSkillBlockGauges();
    statusGauge->drawLife();
    statusGauge->drawSoul();
}

int32_t Battle::updateContinue() {
    const int state = event->getVariable(EventVar::GameOver);
    if (state <= 0) return 0;
    if (state == 1) {
        continueScreen->event->setVariable(EventVar::Lives, static_cast<int8_t>(event->getVariable(EventVar::Lives)));
        event->setVariable(EventVar::GameOver, 2);
    }
    const int r = continueScreen->update();
    if (r == -2) return -1;
    if (r != -1) return 0;

    if (!players.empty()) players.front()->revive(event->checkpointSoul);
    event->clearEvents();
    event->eventCounter = event->checkpoint;
    for (const auto& e : enemies) e->vanish();
    buildSection();
    eventScript->buildResumeWipe();
    score->applyContinuePenalty();
    event->setVariable(EventVar::GameOver, 0);
    delete continueScreen;
    continueScreen = new Continue();
    return 0;
}

void Battle::updateSkillCommander() {
    const int kTab = 0x0F;
    if (input->keys[kTab] && input->keysEnabled) {
        if (!commanderOpen && tabCooldown <= 0 && event->getVariable(EventVar::PauseMenuState) == 0 &&
            commanderAvailable()) {
            event->setVariable(EventVar::PauseMenuLock, 1);
            freezeFlag = 1;
            commanderOpen = 1;
            playSE(103, 255, FloatRect{}, FloatRect{});
        }
    }
    if (commanderOpen != 1) return;
    if (runCommander() != 0) return;
    event->setVariable(EventVar::PauseMenuLock, 0);
    closeSkillCommander();
}

void Battle::closeSkillCommander() {
    const int delay = skillCommanderKeys.bounded("NotTabAcceptedTime");
    setCommanderTabDelay(delay);
    freezeFlag = 0;
    commanderOpen = 0;
    tabCooldown = delay;
    for (const auto& p : players) p->setSkillSelection(skillData);
}

void Battle::startOnTutorialStage(const std::shared_ptr<Player>& hero, float startX) {
    camera.followTarget = nullptr;
    camera.followObject = nullptr;
    players.clear();

    hero->setPosition(FloatRect{180, 600, 180, 600});
    hero->setTargets(OpponentList(&enemies));
    hero->setSkillSelection(skillData);
    hero->skillUses = &skillUses;
    hero->input = input;
    players.push_back(hero);
    hero->setPosition(FloatRect{startX, 600, startX, 600});

    // The tutorial stage first, so that the camera catches up inside its bounds.
    setStage(kTutorialStage);
    refreshCameraStage();
    camera.followTarget = &hero->position;
    camera.followObject = hero.get();
    for (int i = 0; i < kCameraCatchUpFrames; ++i) camera.update();
    attachGaugesToPlayer(*hero);
}
