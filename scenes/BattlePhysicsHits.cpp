// Attack resolution against the opponents, attack drawing, the soul orbs of a defeated enemy and
// the player's bomb request.
#include <cmath>
#include <cstdint>
#include <limits>

#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "enemies/EnemySoul.h"
#include "events/Event.h"
#include "player/Player.h"
#include "player/PlayerBomb.h"
#include "scenes/Battle.h"
#include "player/skills/SkillUseRecord.h"
#include "screen/Score.h"

namespace {

// Rectangles that only share an edge do not overlap: a.x2 == t.x1 is not a hit.
bool overlapsStrictly(const FloatRect& a, const FloatRect& t) {
    return a.x1 < t.x2 && t.x1 < a.x2 && a.y1 < t.y2 && t.y1 < a.y2;
}

// The first pending record of the attack id gets the new state.
void markSkillUse(std::list<SkillUseRecord>& uses, int32_t attackId, int8_t state) {
    // Only the first record in list order that is still pending (state 1) changes; an id with no
    // pending record leaves the list as it is.
    for (SkillUseRecord& r : uses) {
        if (r.attackId == attackId && r.state == 1) {
            r.state = state;
            return;
        }
    }
}
}  // namespace

// Every attack is updated every frame, but hits are tested only on frames where hitParity is 1.
// The object's attack list holds raw pointers that this loop deletes.
void Battle::resolveAttacks(MovingObject& o) {
    for (auto it = o.attacks.begin(); it != o.attacks.end();) {
        Attack* a = *it;
        const int32_t border = battleKeys.bounded("Score_AttackID_Bordor");
        // An attack whose update returns false is over. A scored attack, with an id below
        // Score_AttackID_Bordor, that never hit marks its pending use as missed (2) before it is
        // deleted.
        if (!a->update()) {
            if (a->hitParams.attackId < border && a->hasHit == 0) markSkillUse(skillUses, a->hitParams.attackId, 2);
            delete a;
            // erase returns the next element, so the loop continues without advancing the
            // iterator.
            it = o.attacks.erase(it);
            continue;
        }
        ++it;
        if (hitParity != 1) continue;

        // Once an attack is finished, for example after onHit, no further targets are tested.
        for (MovingObject& t : o.getTargets()) {
            if (a->finished) break;
            if (!overlapsStrictly(a->getRect(), t.getRect())) continue;
            const FloatRect ap = a->getPosition();
            const FloatRect tp = t.getPosition();
            // The contact is the midpoint of the two positions: (100, 200) and (140, 220) give
            // (120, 210).
            const float cx = (ap.x1 + tp.x1) / 2.0f;
            const float cy = (ap.y1 + tp.y1) / 2.0f;
            const FloatRect contact{cx, cy, cx, cy};
            const HitResult r = t.receiveHit(a->hitParams);
            // Any non-negative result records the contact, and lastContact below is set for every
            // overlapping target whatever the result.
            if (r >= 0) a->contacts.push_back(contact);

            if (r == HitTaken || r == HitCritical) {
                a->onHit(o.facing);
                if (r == HitCritical) a->onCriticalHit(o.facing);
                const int32_t id = a->hitParams.attackId;
                if (id < battleKeys.bounded("Score_AttackID_Bordor")) {
                    score->addHit(id, a->hitParams.damage, r == HitCritical);
                    if (score->score > score->peakScore) score->peakScore = score->score;
                    // The step is a score, read with the score's own bound; the product is wide.
                    const int64_t threshold =
                        static_cast<int64_t>(battleKeys.inRange("Score_OneUpScore", 0, Score::kMaxScore)) *
                        score->nextOneUp;
                    // With Score_OneUpScore at 10000 and nextOneUp at 3 the threshold is 30000;
                    // once the peak score reaches it, nextOneUp becomes 4 and the one-up variable
                    // is set, so there is at most one per hit. The product is computed in 64 bits
                    // so it does not overflow.
                    if (score->peakScore >= threshold) {
                        score->nextOneUp += 1;
                        event->setVariable(EventVar::OneUp, 1);
                    }
                    // Only an attack's first hit marks its use as hit (3), because hasHit is set
                    // just below.
                    if (a->hasHit == 0) markSkillUse(skillUses, id, 3);
                } else if (a->hitParams.givesSoul == 0) {
                    // Any other id that gives no soul scales the cool rank by Score_SubCoolRank
                    // percent; a key of 80 turns rank r into 0.8 × r.
                    score->coolRank =
                        static_cast<float>(battleKeys.bounded("Score_SubCoolRank")) / 100.0f * score->coolRank;
                }
                a->hasHit = 1;
            } else if (r == HitGuarded) {
                a->onGuarded(t.facing);
            }
            a->lastContact = contact;
        }
    }
}

void Battle::drawAttacks(MovingObject& o) {
    const bool drawBody = battleKeys.bounded("Effect_Draw") == 1;
    const bool drawRect = battleKeys.bounded("Camera_DrawSkillHitRect") == 1;
    for (Attack* a : o.attacks) {
        if (drawBody) a->draw();
        if (drawRect) drawDebugRectRed(a->getRect());
    }
}

// The multiplier is (Soul_CoolRankMagnification / 10) raised to the cool rank: a key of 12 with
// rank 2 gives 1.44, so a soul of 50 becomes 72.
void Battle::dropSouls(int32_t soul, FloatRect position) {
    const double base =
        static_cast<double>(static_cast<float>(battleKeys.bounded("Soul_CoolRankMagnification")) / 10.0f);
    const float m = static_cast<float>(std::pow(base, static_cast<double>(score->coolRank)));
    const double wide = std::trunc(static_cast<double>(m) * static_cast<double>(soul));
    // A high cool rank multiplies the soul; the amount stays within what an int holds.
    int32_t n = 0;
    // Amounts at or above the int maximum are clamped to it. Zero, negative or NaN amounts give 0,
    // because NaN fails both comparisons.
    if (wide >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        n = std::numeric_limits<int32_t>::max();
    } else if (wide > 0.0) {
        n = static_cast<int32_t>(wide);
    }
    // Each orb targets the players and joins the enemy list, so it is updated, collided and drawn
    // with the enemies.
    for (const int32_t amount : soulOrbAmounts(n)) {
        auto orb = std::make_shared<EnemySoul>(amount, position);
        orb->setTargets(OpponentList(&players));
        enemies.push_back(orb);
    }
}

// The request is cleared whatever its value, so any value other than 1 is dropped. The bomb starts
// at the first player's position, not p's, moving at (5, -10).
void Battle::spawnBomb(const std::shared_ptr<Player>& p) {
    if (!p) return;
    const int32_t request = p->bombRequest;
    p->bombRequest = 0;
    if (request != 1) return;
    auto bomb = std::make_shared<PlayerBomb>();
    bomb->setPosition(players.front()->getPosition());
    bomb->setVelocity(FloatRect{5, -10, 5, -10});
    players.push_back(bomb);
}
