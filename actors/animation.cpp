// Animation control on the game clock. A frame takes effect only when it
// starts: its header pass, then its event pass, each on the script looked
// up from the record at that moment (the header pass may have cleared it).
#include "actors/animation.h"

#include "actors/frame_interpreter.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "scenes/scene_id.h"
#include "shell/shared_state.h"

namespace {

// The room, and the gallery while it shows an item, play animations at the
// director's speed factor.
float animation_speed() {
    bool scaled = scene_state.scene_id == SceneId::room ||
                  (scene_state.scene_id == SceneId::gallery && scene_state.step == 2);
    return scaled ? static_cast<float>(game_record.anim_speed_factor) : 1.0f;
}

void start_frame(Actor& actor) {
    run_frame_script(actor, anim_script(actor.kind, actor.anim, actor.frame).parsed, FramePass::header);
    run_frame_script(actor, anim_script(actor.kind, actor.anim, actor.frame).parsed, FramePass::events);
}

// Walks a list up to its terminating 0; actors ended earlier in the step
// are skipped.
void advance_listed(ActorPool& pool, const ActiveList& list) {
    for (std::size_t k = 1; k < list.size() && list[k] != 0.0f; ++k) {
        Actor& actor = rt_at(pool, rt_cint64(list[k]));
        if (actor.kind != 0) advance_actor_anim(actor);
    }
}

}  // namespace

void set_actor_anim(Actor& actor, float anim) {
    // Restarting the animation already playing keeps its age, which is how
    // looping animations keep counting.
    if (anim != static_cast<float>(actor.anim)) {
        actor.anim_start = game_clock;
        actor.anim_steps = 0;
    }
    actor.anim = rt_cint16(anim);
    actor.frame = 1;
    actor.frame_start = game_clock;
    start_frame(actor);
}

void advance_actor_anim(Actor& actor) {
    float speed = animation_speed();
    actor.anim_steps = static_cast<std::int16_t>(actor.anim_steps + 1);
    // At most one frame per step; the overshoot is not carried over. A
    // speed of 0 gives an infinite (or undefined) limit: the frame stays.
    if (game_clock - actor.frame_start >= actor.frame_duration / speed) {
        actor.frame_start = game_clock;
        actor.frame = static_cast<std::int16_t>(actor.frame + 1);
        start_frame(actor);
        // A link frame is never shown: the next animation starts at once.
        if (actor.next_anim >= 1) set_actor_anim(actor, actor.next_anim);
    }
}

void animate_actors() {
    advance_listed(characters, active_characters);
    advance_listed(projectiles, active_projectiles);
}
