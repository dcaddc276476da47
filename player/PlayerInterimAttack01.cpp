// INTERIM stand-in for Player::attack01, so that the skill table links before the attack methods
// land. To the engineer of the attack methods: when your player/attacks/ file defines
// Player::attack01, delete this file in the same commit.
#include "player/Player.h"

bool Player::attack01() { return false; }
