// A small battle frame that the enemy tests control fully (a plain walled stage, no scripts, no
// score, no drawing): enemies then players update (a true result removes the object, and a removed
// enemy of any kind but 1, 2 and 17 drops its souls), gravity, a plain collision with the stage's
// solid chips (through Stage::chipAt), movement, then every object's attacks step and, on every
// second frame, are tested against the other side. Nothing here is the battle's own rule set:
// gravity and friction are "default_Gravity" and "default_Friction" / 10 (or fixed values without
// the keys), and the collision only stops objects at solid chips.
#pragma once

#include <cmath>
#include <list>
#include <memory>

#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySoul.h"
#include "stages/Stage.h"

template <typename P> class MiniBattle {
public:
    static constexpr float kFloorTop = 950;  // the plain stage's floor rows start here

    std::list<std::shared_ptr<P>> players;
    EnemyList enemies;
    Stage stage;  // walls in columns 0 and 49, floor rows 38 and 39
    int frame = 0;
    int soulDropped = 0;  // total soul released by removed enemies

    std::shared_ptr<P> addPlayer(std::shared_ptr<P> p) {
        p->setTargets(&enemies);
        players.push_back(p);
        return p;
    }
    template <typename E> std::shared_ptr<E> addEnemy(std::shared_ptr<E> e) {
        e->setTargets(&players);
        enemies.push_back(e);
        return e;
    }

    void step() {
        frame += 1;
        for (auto it = enemies.begin(); it != enemies.end();) {
            Enemy& e = **it;
            if (e.update()) {
                const int kind = e.getType();
                if (kind != KindPlayer && kind != KindEnemySoul && kind != KindStageDoor) {
                    dropSouls(e.maxSoul, e.getPosition());
                }
                it = enemies.erase(it);
                continue;
            }
            move(e);
            ++it;
        }
        for (auto& p : players) {
            p->update();
            move(*p);
        }
        for (auto& e : enemies) stepAttacks(*e, players);
        for (auto& p : players) stepAttacks(*p, enemies);
    }

private:
    void dropSouls(int32_t total, FloatRect at) {
        for (int32_t amount : soulOrbAmounts(total)) {
            addEnemy(std::make_shared<EnemySoul>(amount, at));
            soulDropped += amount;
        }
    }

    bool solid(float x, float y) const { return stage.chipAt(x, y) == 1; }

    static float tenthsOr(const char* key, float fallback) {
        const int value = getProperty(battleProperties, key);
        return value > 0 ? static_cast<float>(value) / 10 : fallback;
    }

    void move(MovingObject& o) {
        const float gravity = tenthsOr("default_Gravity", 0.8f);
        const float friction = tenthsOr("default_Friction", 0.5f);
        FloatRect v = o.getVelocity();
        if (o.noGravityTimer <= 0) v.y1 += gravity * o.gravityScale;
        if (o.stageCollision) {
            const FloatRect r = o.getRect();
            if (v.x1 != 0) {
                const float edge = (v.x1 > 0 ? r.x2 : r.x1) + v.x1;
                if (solid(edge, r.y1 + 1) || solid(edge, r.y2 - 1)) v.x1 = 0;
            }
            o.onGround = 0;
            if (v.y1 >= 0 && solid(o.getPosition().x1, r.y2 + v.y1)) {
                v.y1 = std::floor((r.y2 + v.y1) / Stage::kChipSize) * Stage::kChipSize - r.y2;
                o.onGround = 1;
            } else if (v.y1 < 0 && solid(o.getPosition().x1, r.y1 + v.y1)) {
                v.y1 = 0;
            }
            if (o.onGround && o.blows.empty()) {
                v.x1 = std::fabs(v.x1) <= friction ? 0 : v.x1 - std::copysign(friction, v.x1);
            }
        }
        v.x2 = v.x1;
        v.y2 = v.y1;
        o.setVelocity(v);
        FloatRect p = o.getPosition();
        p.x1 += v.x1;
        p.y1 += v.y1;
        p.x2 = p.x1;
        p.y2 = p.y1;
        o.setPosition(p);
        if (o.onGround) {
            FloatRect landed = o.getVelocity();
            landed.y1 = landed.y2 = 0;
            o.setVelocity(landed);
        }
    }

    static bool overlaps(const FloatRect& a, const FloatRect& b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    }

    template <typename List> void stepAttacks(MovingObject& owner, List& opponents) {
        for (auto it = owner.attacks.begin(); it != owner.attacks.end();) {
            Attack* a = *it;
            if (!a->update()) {
                delete a;
                it = owner.attacks.erase(it);
                continue;
            }
            if (frame % 2 == 0 && !a->finished) {
                for (auto& target : opponents) {
                    if (!overlaps(a->getRect(), target->getRect())) continue;
                    const HitResult r = target->receiveHit(a->hitParams);
                    if (r == HitRefused) continue;
                    const FloatRect from = owner.getPosition(), to = target->getPosition();
                    const float mx = (from.x1 + to.x1) / 2, my = (from.y1 + to.y1) / 2;
                    a->contacts.push_back(FloatRect{mx, my, mx, my});
                    if (r == HitTaken || r == HitCritical) {
                        a->hasHit = 1;
                        a->onHit(owner.facing);
                        if (r == HitCritical) a->onCriticalHit(owner.facing);
                    } else if (r == HitGuarded) {
                        a->onGuarded(target->facing);
                    }
                }
            }
            ++it;
        }
    }
};
