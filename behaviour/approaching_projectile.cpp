/*
 * Scans projectile slots 1 to 15 in order and returns the first one in use that is closer than
 * `within` on approach; otherwise 0.
 */
#include "behaviour/approaching_projectile.h"

#include "behaviour/behaviour_helpers.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int16_t last_watched_slot = 15;

}  // namespace

std::int16_t first_approaching_projectile(const Actor& actor, float within) {
    for (std::int16_t p = 1; p <= last_watched_slot; ++p) {
        const Actor& shot = projectiles[p];
        if (shot.kind >= 1 && approach_distance(actor, shot) < within) return p;
    }
    return 0;
}
