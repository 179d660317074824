// Frame events: what a frame does at the moment it starts (pass 4: sound
// cues, spawns, carried-block creation and the carry move) and the carried
// block's follow and release between frame starts (pass 81, once per step
// from block collision).
#include "actors/frame_events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "actors/actor_helpers.h"
#include "actors/block.h"
#include "actors/data_error.h"
#include "actors/frame_interpreter.h"
#include "actors/spawn_character.h"
#include "actors/spawn_projectile.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"

namespace {

// SoundCondition, the "ya" of a sound cue.
struct SoundCondition {
    enum : std::int16_t {
        at_anim_start = -1,
        always = 0,
        if_not_playing = 1,
        if_in_view = 2,
        random_group = 3,
    };
};

// SoundGroup 1..9: runs of consecutive effect numbers (group 9 holds 8).
struct SoundGroup {
    std::int16_t first;
    std::int16_t count;
};
constexpr std::array<SoundGroup, 10> sound_groups = {{
    {0, 0},
    {14, 7},
    {21, 7},
    {28, 7},
    {39, 4},
    {43, 5},
    {48, 9},
    {57, 10},
    {67, 9},
    {67, 17},
}};

// SpawnFacing, the "z4" of a spawn.
struct SpawnFacing {
    enum : std::int16_t {
        same = 0,
        right = 1,
        left = 2,
        opposite = 3,
    };
};

constexpr float anim_start_window = 0.064f;  // seconds, compared in single precision
constexpr std::int16_t range_scan_first = 3;  // cue range of a non-group random cue
constexpr std::int16_t last_sound = static_cast<std::int16_t>(pool_slots - 1);
constexpr float carry_drop = 4;  // a new carried block starts this far below its place

bool is_playing(float handle) { return rt_sound_playing(rt_cint32(handle)) != 0; }

// A random cue: any member of the range playing keeps the cue silent. A
// range running past the table stops at its end.
bool range_is_silent(std::int16_t first, std::int16_t last) {
    for (std::int16_t k = first; k <= std::min(last, last_sound); ++k) {
        if (is_playing(sounds[static_cast<std::size_t>(k)])) return false;
    }
    return true;
}

// Picks the group's member (or keeps a non-group index) and answers
// whether the cue may play.
bool random_cue_plays(std::int16_t& index, std::int16_t range_last) {
    if (index >= 1 && index <= 9) {
        const SoundGroup& g = sound_groups[static_cast<std::size_t>(index)];
        index = static_cast<std::int16_t>(g.first + std::floor(rt_rnd() * static_cast<float>(g.count)));
        return range_is_silent(g.first, static_cast<std::int16_t>(g.first + g.count - 1));
    }
    return range_is_silent(range_scan_first, range_last);
}

// Sound indices are never mirrored.
void run_sound_cue(const Actor& actor, const FrameScriptCommand& cue) {
    std::int16_t index = cue.xa;
    // Looked up for every cue, whatever its condition: a bad index is an
    // index error even for a cue that would not play, reported once per
    // cue. A group's members all lie inside the table.
    float handle = rt_at(sounds, index);
    const bool playing = is_playing(handle);
    bool play = false;
    switch (cue.ya) {
    case SoundCondition::always: play = true; break;
    case SoundCondition::if_not_playing: play = !playing; break;
    case SoundCondition::at_anim_start:
        play = static_cast<float>(game_clock - actor.anim_start) <= anim_start_window;
        break;
    case SoundCondition::if_in_view: play = is_actor_in_view(actor) == 1; break;
    case SoundCondition::random_group:
        play = random_cue_plays(index, cue.yb);
        if (index != cue.xa) handle = sounds[static_cast<std::size_t>(index)];
        break;
    default: break;
    }
    if (play) rt_sound_play(rt_cint32(handle));
}

std::int16_t spawn_facing(const Actor& actor, std::int16_t z4) {
    switch (z4) {
    case SpawnFacing::right: return Facing::right;
    case SpawnFacing::left: return Facing::left;
    case SpawnFacing::opposite: return actor.facing == Facing::right ? Facing::left : Facing::right;
    default: return actor.facing;
    }
}

// The new actor's first frame runs inside the spawn, so a first frame that
// spawns nests one spawn in another; data whose first frames spawn each
// other (a player whose frame 1 spawns a player) would nest without end.
// No real data nests more than a couple deep.
constexpr int most_nested_spawns = 4;
int nested_spawns = 0;

struct NestedSpawn {
    NestedSpawn() { ++nested_spawns; }
    ~NestedSpawn() { --nested_spawns; }
    NestedSpawn(const NestedSpawn&) = delete;
    NestedSpawn& operator=(const NestedSpawn&) = delete;
};

// Refused past the limit, and reported for the frame that asked.
bool spawn_nests_too_deep(const Actor& actor) {
    if (nested_spawns < most_nested_spawns) return false;
    static const std::string what = "spawns nest more than " + std::to_string(most_nested_spawns) +
                                    " deep through first frames; the spawn is refused";
    report_frame_data_error(actor.kind, actor.anim, actor.frame, what);
    return true;
}

// The new actor's first frame runs inside the call, before the rest of
// this frame's commands. An arm's shots go to the projectile pool.
void run_spawn(const Actor& actor, const FrameScriptCommand& m) {
    if (spawn_nests_too_deep(actor)) return;
    const NestedSpawn nested;
    const float facing = spawn_facing(actor, m.z4);
    // Worked out from the double position, then stored in single precision,
    // as the carried-block corners are.
    const float x = static_cast<float>(actor.x + (m.xa + m.xb) / 2.0);
    const float y = static_cast<float>(actor.y + m.yb);
    if (actor.kind == ActorKind::arm && m.z1 == ActorKind::shot) {
        spawn_projectile(ActorKind::shot, x, y, facing, m.z2, m.z3, SpawnPool::projectile);
    } else {
        spawn_character(m.z1, x, y, facing, m.z2, m.z3);
    }
}

// A flat block 4 pixels below its place; the one it replaces stays in the
// world, no longer moved. A full block pool records block 0.
void create_carried_block(Actor& actor, const FrameScriptCommand& m) {
    const float type = m.z6 == 1 ? BlockType::one_way : BlockType::solid;
    const float top = static_cast<float>(actor.y + m.ya + carry_drop);
    const float bottom = static_cast<float>(actor.y + m.yb + carry_drop);
    add_block(type, static_cast<float>(actor.x + m.xa), static_cast<float>(actor.x + m.xb), top, bottom,
              top, bottom);
    actor.carried_block = last_spawned;
    rt_at(blocks, actor.carried_block).top_only = m.z1;
}

// Puts the carried block's top-left corner at the frame's offsets. With no
// block (slot 0) it only touches slot 0, which never holds one.
void follow_carried_block(Actor& actor, const FrameScriptCommand& m, std::int16_t carrier) {
    last_spawned = actor.carried_block;
    Block& b = rt_at(blocks, actor.carried_block);
    b.carrier = carrier;
    move_block(actor.carried_block, static_cast<float>(actor.x + m.xa - b.top_left_x),
               static_cast<float>(actor.y + m.ya - b.top_left_y));
}

// Create-once commands (z2 1) make their blocks only at the first frame
// start that meets them: the counter only grows, so the ordinal of a
// command matches it only then.
void run_carry_event(Actor& actor, const FrameScriptCommand& m, std::int16_t& create_once_seen) {
    if (m.z5 != 0) return;
    if (m.z2 == 1) {
        actor.carry_counter = static_cast<std::int16_t>(actor.carry_counter + 1);
        create_once_seen = static_cast<std::int16_t>(create_once_seen + 1);
        if (create_once_seen == actor.carry_counter) create_carried_block(actor, m);
    }
    if (actor.carried_block == 0 && m.z2 == 0) {
        create_carried_block(actor, m);
        return;
    }
    follow_carried_block(actor, m, 1);
}

}  // namespace

void run_frame_events(Actor& actor, const ParsedFrameScript& script) {
    std::int16_t create_once_seen = 0;
    for (const FrameScriptCommand& command : script.commands) {
        switch (command.code) {
        case FrameCommand::sound: run_sound_cue(actor, command); break;
        case FrameCommand::spawn: run_spawn(actor, mirrored_command(actor, command)); break;
        case FrameCommand::carried_block:
            run_carry_event(actor, mirrored_command(actor, command), create_once_seen);
            break;
        default: break;
        }
    }
}

void run_carried_block_pass(Actor& actor, const ParsedFrameScript& script) {
    for (const FrameScriptCommand& command : script.commands) {
        if (command.code != FrameCommand::carried_block) continue;
        const FrameScriptCommand m = mirrored_command(actor, command);
        if (m.z5 == 1 && m.z2 == 0) {
            rt_at(blocks, actor.carried_block).type = BlockType::free;
            actor.carried_block = 0;
        } else if (actor.carried_block != 0) {
            follow_carried_block(actor, m, actor.slot);
        }
    }
}
