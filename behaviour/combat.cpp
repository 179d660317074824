#include "behaviour/combat.h"

#include "behaviour/combat_groups.h"
#include "shell/shared_state.h"

void resolve_combat_hits() {
    // Menus and scripted scenes keep their actors untouchable.
    if (scene_state.input_mode != GameMode::play) return;
    resolve_player_side_hits();
    resolve_projectile_hits();
    resolve_hits_on_player();
}
