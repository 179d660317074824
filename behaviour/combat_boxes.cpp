/*
 * Places frame boxes in the world and reads an actor's boxes from its current frame by running the
 * frame script in the attack or hurt pass. Each read refills the shared attack_boxes or hurt_boxes
 * list and its count, so a later read for any actor replaces what an earlier one left.
 */
#include "behaviour/combat_boxes.h"

#include "actors/frame_interpreter.h"
#include "platform/rt_checked.h"
#include "shell/shared_state.h"

WorldBox world_box(const Actor& actor, const Box& box) {
    return {static_cast<float>(actor.x + box.x1), static_cast<float>(actor.x + box.x2),
            static_cast<float>(actor.y + box.y1), static_cast<float>(actor.y + box.y2)};
}

std::int16_t read_attack_boxes(Actor& actor) {
    run_frame_script(actor, anim_script(actor.kind, actor.anim, actor.frame).parsed, FramePass::attack_boxes);
    // The count comes from the shared global that the script pass just refilled, not from the
    // actor.
    return attack_box_count;
}

std::int16_t read_hurt_boxes(Actor& actor) {
    run_frame_script(actor, anim_script(actor.kind, actor.anim, actor.frame).parsed, FramePass::hurt_boxes);
    return hurt_box_count;
}

const Box& attack_box(std::int16_t n) { return attack_boxes[static_cast<std::size_t>(n)]; }

bool hurt_boxes_overlap(Actor& target, const WorldBox& attack) {
    const std::int16_t count = read_hurt_boxes(target);
    for (std::int16_t n = 1; n <= count; ++n) {
        // Each hurt box is placed at the target's current position before it is tested.
        if (boxes_overlap(attack, world_box(target, hurt_boxes[static_cast<std::size_t>(n)]))) return true;
    }
    return false;
}

void free_carried_block(const Actor& actor) {
    // Only the block's type changes to free; carried_block itself is left as it was.
    if (actor.carried_block != 0) rt_at(blocks, actor.carried_block).type = BlockType::free;
}
