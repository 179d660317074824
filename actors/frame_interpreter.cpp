// Passes 1 to 3 of the frame-script interpreter; 4 and 81 are the frame
// events'. Every pass reads the script through the one shared reader.
#include "actors/frame_interpreter.h"

#include <cstddef>
#include <vector>

#include "actors/box.h"
#include "actors/frame_events.h"
#include "shell/shared_state.h"

namespace {

std::int16_t negated(std::int16_t v) { return static_cast<std::int16_t>(-v); }

// Only the first move command of a frame counts; the impulse replaces the
// velocity, and ya is never mirrored.
void apply_move(Actor& actor, const FrameScriptCommand& move) {
    std::int16_t xa = actor.facing == Facing::left ? negated(move.xa) : move.xa;
    if (xa != 0) actor.vx = xa;
    if (move.ya != 0) {
        actor.vy = 3.0 * move.ya;
        actor.ground_counter = 0;  // has left the ground
    }
    actor.frame_has_move = 1;  // no ground friction this frame, even for 0, 0
}

void run_header_pass(Actor& actor, const ParsedFrameScript& script) {
    actor.frame_has_move = 0;
    actor.frame_duration = script.header.t;
    actor.next_anim = script.header.a;
    if (script.header.s > 0) actor.state = frame_script_int(script.header.s);
    if (actor.state == ActorState::despawn) {
        // Gone at once, whether just set or left over; a carried block stays.
        actor = Actor{};
        return;
    }
    for (const FrameScriptCommand& command : script.commands) {
        if (command.code == FrameCommand::move) {
            apply_move(actor, command);
            return;
        }
    }
}

// Entries 1..count are this actor's boxes of `code`; entry 0 stays zero.
void rebuild_boxes(const Actor& actor, const ParsedFrameScript& script, std::int16_t code,
                   std::vector<Box>& list, std::int16_t& count) {
    list.assign(2, Box{});  // keeps its capacity: no allocation once warm
    std::size_t n = 0;
    for (const FrameScriptCommand& command : script.commands) {
        if (command.code != code) continue;
        FrameScriptCommand m = mirrored_command(actor, command);
        ++n;
        if (n >= list.size()) list.resize(n + 1);
        list[n] = Box{m.xa, m.ya, m.xb, m.yb};
    }
    count = static_cast<std::int16_t>(n);
}

void run_hurt_box_pass(Actor& actor, const ParsedFrameScript& script) {
    rebuild_boxes(actor, script, FrameCommand::hurt_box, hurt_boxes, hurt_box_count);
}

void run_attack_box_pass(Actor& actor, const ParsedFrameScript& script) {
    rebuild_boxes(actor, script, FrameCommand::attack_box, attack_boxes, attack_box_count);
}

struct PassEntry {
    float pass;
    void (*run)(Actor&, const ParsedFrameScript&);
};

constexpr PassEntry frame_passes[] = {
    {FramePass::header, run_header_pass},
    {FramePass::hurt_boxes, run_hurt_box_pass},
    {FramePass::attack_boxes, run_attack_box_pass},
    {FramePass::events, run_frame_events},
    {FramePass::carried_block, run_carried_block_pass},
};

}  // namespace

FrameScriptCommand mirrored_command(const Actor& actor, const FrameScriptCommand& command) {
    FrameScriptCommand m = command;
    if (actor.facing == Facing::left) {
        m.xa = negated(command.xb);
        m.xb = negated(command.xa);
    }
    return m;
}

void run_frame_script(Actor& actor, const ParsedFrameScript& script, float pass) {
    for (const PassEntry& entry : frame_passes) {
        if (pass == entry.pass) {
            entry.run(actor, script);
            return;
        }
    }
}
