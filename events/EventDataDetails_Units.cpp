/*
 * Runs the unit actions against the runner's player and enemy lists. AddEnemy builds its enemy
 * when it is constructed, holds it as a raw pointer, and on its first run hands it to the list
 * inside a shared_ptr; the added flag decides whether the destructor deletes it. AddEnemy2 reuses
 * that path with a fresh enemy on each run, then clears the flag so it can hand over again. The
 * other actions find the first player, or an enemy by its list position, when they run, and do
 * nothing when it is missing.
 */
#include "events/EventDataDetails_Units.h"

#include <iterator>
#include <memory>

#include "enemies/Enemy.h"
#include "events/Event.h"
#include "effects/EffectsOfEvents.h"
#include "player/Player.h"

namespace {

Enemy* enemyAt(EnemyList* list, int n) {
    // Negative or out-of-range n gives null, so callers can skip the action.
    if (!list || n < 0 || n >= static_cast<int>(list->size())) return nullptr;
    return std::next(list->begin(), n)->get();
}

FloatRect pointAt(float x, float y) { return FloatRect{x, y, x, y}; }

}  // namespace

EventDataDetails_AddEnemy::EventDataDetails_AddEnemy(int id, int x, int y, Event* ev, bool buildNow)
    : id(id), x(x), y(y), ev_(ev) {
    if (buildNow) createEnemy(x, y);
}

EventDataDetails_AddEnemy::EventDataDetails_AddEnemy(int id, int x, int y, Event* ev)
    : EventDataDetails_AddEnemy(id, x, y, ev, true) {}

EventDataDetails_AddEnemy::~EventDataDetails_AddEnemy() {
    // added still 0 means the enemy was never handed over and the action owns it; after a
    // hand-over the list's shared_ptr owns it.
    if (!added) delete enemy;
}

void EventDataDetails_AddEnemy::createEnemy(int atX, int atY) { enemy = makeEnemyOfId(id, atX, atY); }

void EventDataDetails_AddEnemy::handOver() {
    // Without an enemy or an enemy list nothing is handed over and added stays 0, so the action
    // keeps owning the enemy.
    if (!enemy || !ev_->enemies) return;
    enemy->setTargets(OpponentList(ev_->players));
    enemy->setDifficulty(ev_->difficulty);
    ev_->enemies->push_back(std::shared_ptr<Enemy>(enemy));
    added = 1;
}

int EventDataDetails_AddEnemy::run() {
    // Handed over once: a second run would give the list a second owner of the same enemy.
    if (!added) handOver();
    return 1;
}

// buildNow is false because the position is known only at run time, so no enemy is made here.
EventDataDetails_AddEnemy2::EventDataDetails_AddEnemy2(int id, int n, int dx, int dy, Event* ev)
    : EventDataDetails_AddEnemy(id, dx, dy, ev, false), n_(n), dx_(dx), dy_(dy) {}

int EventDataDetails_AddEnemy2::run() {
    int atX = -1, atY = -1;
    if (n_ == -1) {
        atX = dx_;
        atY = dy_;
    } else if (Enemy* ref = enemyAt(ev_->enemies, n_)) {
        const FloatRect p = ref->getPosition();
        // For example, a reference enemy at (100.0, 50.0) with dx 10 and dy -5 gives (110, 45);
        // the sum is truncated to int.
        atX = static_cast<int>(p.x1 + static_cast<float>(dx_));
        atY = static_cast<int>(p.y1 + static_cast<float>(dy_));
    }
    createEnemy(atX, atY);
    handOver();
    if (!added) delete enemy;  // nowhere to put it
    // Clearing both enemy and added lets the next run make and hand over another enemy, and keeps
    // the destructor from deleting one the list now owns.
    enemy = nullptr;           // this run's enemy belongs to the list now
    added = 0;
    return 1;
}

int EventDataDetails_AddEnemyDelay::run() {
    // back() is the enemy appended last, so placed right after an add action this delays the enemy
    // that action appended.
    if (ev_->enemies && !ev_->enemies->empty()) ev_->enemies->back()->addDelay(frames_);
    return 1;
}

int EventDataDetails_RunPMethod::run() {
    if (Player* p = ev_->firstPlayer()) p->setAction(Player::getAttackMethod(id_));
    return 1;
}

int EventDataDetails_RunEMethod::run() {
    if (!ev_->enemies) return 1;
    for (const auto& e : *ev_->enemies) {
        // Only the first match reacts; the loop stops there even when later enemies share the
        // type.
        if (e->getType() == type_) {
            e->runEventMethod(code_);
            break;
        }
    }
    return 1;
}

int EventDataDetails_Execute::run() {
    if (!ev_->enemies) return 1;
    for (const auto& e : *ev_->enemies)
        if (type_ == KindEveryEnemy || e->getType() == type_) e->vanish();
    return 1;
}

int EventDataDetails_SetPlayerPos::run() {
    Player* p = ev_->firstPlayer();
    if (!p) return 1;
    p->setPosition(pointAt(static_cast<float>(x_), static_cast<float>(y_)));
    // Velocity is zeroed so the player's old speed is not carried to the new place.
    p->setVelocity(FloatRect{0.0f, 0.0f, 0.0f, 0.0f});
    p->facing = facing_;
    p->onGround = 0;
    p->quietLanding = 1;
    return 1;
}

int EventDataDetails_SetEnemyPos::run() {
    Enemy* e = enemyAt(ev_->enemies, n_);
    if (!e) return 1;
    e->setPosition(pointAt(static_cast<float>(x_), static_cast<float>(y_)));
    e->setVelocity(FloatRect{0.0f, 0.0f, 0.0f, 0.0f});
    e->facing = facing_;
    return 1;
}

int EventDataDetails_NonDraw::run() {
    if (Player* p = ev_->firstPlayer()) p->setNonDraw(hidden_);
    return 1;
}

int EventDataDetails_AddEffect_Player::run() {
    Player* p = ev_->firstPlayer();
    if (p && kind_ == 1) p->addEffect(new Effect_OneUp());
    return 1;
}
