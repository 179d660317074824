// The stand-in data set as the game reads it: the whole start-up loads
// every sheet, frame script and sound effect without a report, and every
// animation it holds can run forever without reaching an empty frame; the
// shot and the title figure use the turned, grown and faded drawing; every
// sheet is a palette picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/animation.h"
#include "actors/block.h"
#include "actors/frame_interpreter.h"
#include "actors/frame_script.h"
#include "actors/spawn_character.h"
#include "render/sprite_draw.h"
#include "headless.h"
#include "image_store.h"
#include "platform/rt_file.h"
#include "platform/rt_image.h"
#include "platform/rt_number.h"
#include "shell/assets.h"
#include "shell/game_fixture.h"
#include "shell/shared_state.h"

namespace {

using StandInData = StartedGame;

std::string sheet_name(const SpriteSheet& sheet) { return rt_str_rtrim(fixed_text_view(sheet.file_name)); }

struct Point2 {
    double x, y;
};

TEST_F(StandInData, TablesAreWhole) {
    std::ifstream in(std::string(sheet_table_file), std::ios::binary);
    const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(table.size(), 101u * 267u);
    for (std::size_t n = 0; n < 101; ++n) {
        EXPECT_EQ(table.substr(n * 267 + 8, 259).find('\0'), std::string::npos) << "zero byte in name " << n;
    }

    // Exactly one field for every frame of every animation of every set.
    rt_open(anim_file, RtOpenMode::input, 2);
    std::string field;
    std::int64_t fields = 0;
    testing::internal::CaptureStderr();
    while (rt_file_input_string(2, field)) ++fields;
    testing::internal::GetCapturedStderr();
    rt_close(2);
    EXPECT_EQ(fields, 31 * 101 * 101);
}

// Every sheet the table names loads, at the size its frames need; the
// effects load from oto1 up to the first number without a file, and every
// sound cue of a frame script names one of them.
TEST_F(StandInData, StartUpLoadsSheetsAndSounds) {
    EXPECT_TRUE(headless_error_boxes().empty());
    int sheets = 0;
    for (const SpriteSheet& sheet : sprite_sheets) {
        const std::string name = sheet_name(sheet);
        if (name.empty()) continue;
        ++sheets;
        EXPECT_EQ(name.substr(name.size() - 4), ".imf");
        const RtImage* image = rt_image_lookup(sheet.image);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->height, +sheet.frame_height) << name;
        EXPECT_EQ(image->width % sheet.frame_width, 0) << name;
    }
    EXPECT_GT(sheets, 0);
    std::size_t effects = 0;
    while (std::filesystem::exists("dezuzirar/oto" + std::to_string(effects + 1) + ".ogg")) ++effects;
    ASSERT_GT(effects, 0u);
    ASSERT_LT(effects, sounds.size() - 1);
    for (std::size_t n = 1; n <= effects; ++n) EXPECT_GT(sounds[n], 0.0f) << "effect " << n;
    EXPECT_EQ(sounds[effects + 1], 0.0f);
    constexpr std::int16_t sound_cue = 4;
    for (std::int64_t set = 0; set < anim_sets; ++set)
        for (std::int64_t anim = 0; anim < anim_per_set; ++anim)
            for (std::int64_t f = 1; f < frames_per_anim && !anim_script(set, anim, f).text.empty(); ++f)
                for (const FrameScriptCommand& c : anim_script(set, anim, f).parsed.commands) {
                    if (c.code != sound_cue) continue;
                    EXPECT_TRUE(c.xa >= 1 && static_cast<std::size_t>(c.xa) <= effects)
                        << set << "/" << anim << "/" << f << " cues effect " << c.xa;
                }
    // The splash stays above the full loading bar.
    const std::uint32_t* screen = rt_image_pixels(main_screen);
    EXPECT_EQ(screen[2 * 960 + 2], 0xFFFFFFFFu);
    EXPECT_EQ(screen[530 * 960 + 959], 0xFFFF0000u);
}

// Start-up decodes every sheet, and a palette picture (a byte a pixel)
// decodes several times faster than a truecolour one: every sheet the tool
// paints, words and all, is stored with a palette. A PNG's colour type is
// byte 25: the 8-byte signature, the IHDR chunk's length and name (8),
// width and height (8) and bit depth (1) come before it; 3 is a palette.
TEST_F(StandInData, EverySheetIsStoredWithAPalette) {
    for (const SpriteSheet& sheet : sprite_sheets) {
        const std::string name = sheet_name(sheet);
        if (name.empty()) continue;
        std::ifstream in(name, std::ios::binary);
        char head[26] = {};
        in.read(head, sizeof head);
        ASSERT_TRUE(in) << name;
        EXPECT_EQ(std::string(head + 12, 4), "IHDR") << name;
        EXPECT_EQ(head[25], 3) << name;
    }
}

// How an animation goes on from frame f: 1 it ends well (a link, a hold
// or a despawn), 0 it goes on, -1 it runs into an empty frame.
int frame_outcome(const AnimFrame& frame, std::int64_t f) {
    if (frame.text.empty()) return -1;
    const ParsedFrameScript& script = frame.parsed;
    if (f > 1 && script.header.a >= 1) return 1;
    if (script.header.s > 0 && rt_round(script.header.s) == 10) return 1;
    if (script.header.t >= 5000) return 1;
    return 0;
}

// Every part draws a frame that its sheet has; links lead to animations
// that exist.
void check_frame(const AnimFrame& frame, std::int64_t set, std::int64_t anim, std::int64_t f) {
    const ParsedFrameScript& script = frame.parsed;
    for (const FrameScriptPart& part : script.parts) {
        if (part.g == 0) continue;
        ASSERT_TRUE(part.g > 0 && part.g <= 100) << set << "/" << anim << "/" << f;
        const SpriteSheet& sheet = sprite_sheets[static_cast<std::size_t>(part.g)];
        const std::int32_t frames = rt_get_image_width(sheet.image) / sheet.frame_width;
        EXPECT_TRUE(part.i >= 1 && part.i <= frames) << set << "/" << anim << "/" << f << " frame " << part.i;
    }
    if (f > 1 && script.header.a >= 1) {
        EXPECT_FALSE(anim_script(set, script.header.a, 1).text.empty()) << set << "/" << anim << " links to nothing";
    }
}

TEST_F(StandInData, EveryAnimationEndsInALinkAHoldOrADespawn) {
    int animations = 0;
    for (std::int64_t set = 0; set < anim_sets; ++set) {
        for (std::int64_t anim = 0; anim < anim_per_set; ++anim) {
            if (anim_script(set, anim, 1).text.empty()) continue;
            ++animations;
            int outcome = 0;
            for (std::int64_t f = 1; f < frames_per_anim && outcome == 0; ++f) {
                const AnimFrame& frame = anim_script(set, anim, f);
                outcome = frame_outcome(frame, f);
                if (outcome >= 0) check_frame(frame, set, anim, f);
            }
            EXPECT_EQ(outcome, 1) << "set " << set << " animation " << anim;
        }
    }
    EXPECT_GT(animations, 0);
}

constexpr std::int64_t arm_ids[] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                    29, 31, 33, 35, 39, 41, 43, 45, 48, 50, 52, 54};

// Every animation the game can put the player, its arms, the shot of arm
// 1 and the lift into, and those the scene loader starts.
TEST_F(StandInData, EveryAnimationTheGameStartsExists) {
    const struct {
        std::int64_t set;
        std::vector<std::int64_t> anims;
    } wanted[] = {
        {1, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, {37, 38, 47}},  // the boomerang arm's empty hand, the second of two alternating attacks
        {3, {5, 8}},
        {5, {1, 30, 31}},
        {7, {7, 8, 9, 10, 11, 16, 19, 22, 25, 30}},  // 8, 9: the arms-menu cursor hops
        {28, {1}},
        {29, {1}},
    };
    for (const auto& w : wanted) {
        for (std::int64_t anim : w.anims) {
            EXPECT_FALSE(anim_script(w.set, anim, 1).text.empty()) << w.set << "/" << anim;
        }
    }
    for (std::int64_t id : arm_ids) {
        EXPECT_FALSE(anim_script(2, id, 1).text.empty()) << "rest " << id;
        EXPECT_FALSE(anim_script(2, id + 1, 1).text.empty()) << "attack " << id + 1;
    }
}

constexpr std::int16_t hurt_box = 2;
constexpr std::int16_t attack_box = 3;

bool has_command(std::int64_t set, std::int64_t anim, std::int64_t frame, std::int16_t code) {
    for (const FrameScriptCommand& c : anim_script(set, anim, frame).parsed.commands) {
        if (c.code == code) return true;
    }
    return false;
}

// In a stage the player can be hit in every frame of what it does under
// control (idle 1, walk 2, jump and fall 4, the body attacks 5 and 6, the
// settle and bump 16 and the special 17 of its kind); its two body attacks
// (C or D with down held) hit with a box of their own.
TEST_F(StandInData, ThePlayerCanBeHitThroughoutAndItsBodyAttacksHit) {
    for (std::int64_t anim : {1, 2, 4, 5, 6, 16, 17}) {
        for (std::int64_t f = 1; f < frames_per_anim; ++f) {
            const AnimFrame& frame = anim_script(1, anim, f);
            if (frame.text.empty()) break;
            if (frame.parsed.parts.empty()) continue;  // a link frame, never shown
            EXPECT_TRUE(has_command(1, anim, f, hurt_box)) << "1/" << anim << "/" << f;
        }
    }
    for (std::int64_t anim : {5, 6}) {
        bool hits = false;
        for (std::int64_t f = 1; f < frames_per_anim && !anim_script(1, anim, f).text.empty(); ++f)
            hits = hits || has_command(1, anim, f, attack_box);
        EXPECT_TRUE(hits) << "body attack " << anim;
    }
}

// Where an animation hands over from its last frame.
std::int16_t hand_over(std::int64_t set, std::int64_t anim) {
    std::int64_t f = 1;
    while (f + 1 < frames_per_anim && !anim_script(set, anim, f + 1).text.empty()) ++f;
    return anim_script(set, anim, f).parsed.header.a;
}

// Walking and attacking start again only from the idle animation, so every
// attack and every hit the player takes hands back to it; while hit (state
// 2) the player does not walk. A shot flies on in its loop until it hits.
TEST_F(StandInData, AttacksAndHitsHandBackToIdleAndTheShotFliesOn) {
    for (std::int64_t anim : {5, 6, 7, 8}) EXPECT_EQ(hand_over(1, anim), 1) << "1/" << anim;
    for (std::int64_t anim : {7, 8}) EXPECT_EQ(anim_script(1, anim, 1).parsed.header.s, 2.0) << "1/" << anim;
    EXPECT_EQ(hand_over(3, 8), 8);
}

// Every attack of every arm hits with a box ahead of the arm in its first
// frame, and hands back to the arm's rest animation (the empty hand of the
// boomerang arm, 37, for arm 35), where the next press can start it again.
// Arms 11, 19 and 54 attack on frames of their own, which the arm
// behaviour reads (their own tests).
TEST_F(StandInData, EveryArmAttackHitsThenRests) {
    for (std::int64_t id : arm_ids) {
        if (id == 11 || id == 19 || id == 54) continue;
        const std::int64_t attack = id + 1;
        bool ahead = false;
        for (const FrameScriptCommand& c : anim_script(2, attack, 1).parsed.commands)
            ahead = ahead || (c.code == attack_box && c.xb > c.xa && c.xb > 0);
        EXPECT_TRUE(ahead) << attack;
        EXPECT_EQ(hand_over(2, attack), id == 35 ? 37 : id) << attack;
    }
}

// Arm 1's attack, run by the game: its first frame fires a shot ahead of
// the arm and above its feet, and the shot's impact removes it within a
// few of its frames.
TEST_F(StandInData, ArmOneFiresAShotThatEndsInItsImpact) {
    spawn_character(ActorKind::arm, 500.0f, 300.0f, Facing::left, 1.0f, 0.0f);
    Actor& arm = characters[static_cast<std::size_t>(last_spawned)];
    ASSERT_EQ(arm.kind, ActorKind::arm);
    set_actor_anim(arm, 2.0f);
    Actor& shot = projectiles[1];
    ASSERT_EQ(shot.kind, ActorKind::shot);
    EXPECT_EQ(shot.anim, 8);
    EXPECT_LT(shot.x, arm.x);  // ahead of an arm facing left
    EXPECT_LT(shot.y, arm.y);  // above its feet
    EXPECT_EQ(shot.facing, Facing::left);
    EXPECT_EQ(projectiles[2].kind, ActorKind::free);

    set_actor_anim(shot, static_cast<float>(shot.anim_defeat));
    EXPECT_EQ(shot.anim, 5);
    for (int step = 0; step < 5 && shot.kind != ActorKind::free; ++step) {
        game_clock += 0.06;
        advance_actor_anim(shot);
    }
    EXPECT_EQ(shot.kind, ActorKind::free);
    EXPECT_TRUE(headless_error_boxes().empty());
}

// The drawing keys as the game reads them: the shot turns a whole round
// in equal clockwise steps, its impact grows and fades with its middle
// kept in place, and the title figure grows to its natural size.
TEST_F(StandInData, PartsTurnGrowAndFade) {
    const auto part = [](std::int64_t set, std::int64_t anim, std::int64_t frame) {
        const auto& parts = anim_script(set, anim, frame).parsed.parts;
        EXPECT_EQ(parts.size(), 1u) << set << "/" << anim << "/" << frame;
        return parts.empty() ? FrameScriptPart{} : parts[0];
    };
    // Eight frames of one picture, each turned one eighth further.
    const FrameScriptPart first = part(3, 8, 1);
    for (std::int16_t f = 1; f <= 8; ++f) {
        const FrameScriptPart p = part(3, 8, f);
        EXPECT_EQ(p.g, first.g) << f;
        EXPECT_EQ(p.i, first.i) << f;
        EXPECT_EQ(p.r - first.r, 45 * (f - 1)) << f;
    }
    // The orb's middle lies 20 px above its frame's bottom (fh / 2), and
    // the drawer scales the offset from the feet with the frame.
    const double unscaled_middle = 9 - 20;
    double grown = 0.0;
    std::int16_t alpha = 256;
    for (std::int64_t f = 1; f <= 4; ++f) {
        const FrameScriptPart p = part(3, 5, f);
        EXPECT_EQ(p.r, 0) << f;
        EXPECT_GT(p.s, grown) << f;
        EXPECT_LT(p.a, alpha) << f;
        EXPECT_GE(p.a, 1) << f;
        const double scale = p.s + 1.0;
        EXPECT_LE(std::fabs(scale * (p.y - 20) - unscaled_middle), scale / 2) << f;
        grown = p.s;
        alpha = p.a;
    }
    double shrunk = -1.0;
    for (std::int64_t f = 1; f <= 4; ++f) {
        const FrameScriptPart p = part(7, 10, f);
        EXPECT_TRUE(p.s < 0.0 && p.s > shrunk) << f;
        shrunk = p.s;
    }
    const FrameScriptPart natural = part(7, 10, 5);  // the figure at rest
    EXPECT_EQ(natural.s, 0.0);
    EXPECT_EQ(natural.r, 0);
    EXPECT_GE(anim_script(7, 10, 5).parsed.header.t, 5000.0);  // held
}

// Where the shot's tip shows (the mean of its pale pixels relative to the
// orb's middle) when a shot at (480, 300) is drawn from frame `frame`.
Point2 drawn_tip(std::int16_t facing, std::int16_t frame) {
    camera.left = 0.0f;
    camera.top = 0.0f;
    camera.right = 959.0f;
    camera.bottom = 539.0f;
    std::uint32_t* canvas = rt_image_pixels(layers[0].image);
    std::fill(canvas, canvas + 960 * 540, 0u);
    Actor shot{};
    shot.kind = ActorKind::shot;
    shot.anim = 8;
    shot.frame = frame;
    shot.x = 480.0;
    shot.y = 300.0;
    shot.facing = facing;
    draw_animation_frame(shot, anim_script(shot.kind, shot.anim, shot.frame).parsed);
    constexpr std::uint32_t tip_colour = 0xFFFFF2A0u;
    double sx = 0, sy = 0, n = 0;
    for (int y = 250; y < 340; ++y) {
        for (int x = 440; x < 520; ++x) {
            if (canvas[y * 960 + x] != tip_colour) continue;
            sx += x;
            sy += y;
            ++n;
        }
    }
    if (n == 0) return {0, 0};
    return {sx / n - 480.0, sy / n - 292.0};
}

// Frames are turned clockwise for a shot going right and mirrored for one
// going left, so both roll forward: the tip leads at first and points
// down a quarter turn later.
TEST_F(StandInData, TheShotRollsForwardEitherWay) {
    const Point2 right_ahead = drawn_tip(Facing::right, 1), left_ahead = drawn_tip(Facing::left, 1);
    EXPECT_GT(right_ahead.x, 5.0);
    EXPECT_LT(left_ahead.x, -5.0);
    EXPECT_LT(std::fabs(right_ahead.y), 2.0);
    for (std::int16_t facing : {Facing::right, Facing::left}) {
        const Point2 quarter = drawn_tip(facing, 3);
        EXPECT_GT(quarter.y, 5.0) << facing;
        EXPECT_LT(std::fabs(quarter.x), 2.0) << facing;
    }
}

// The lift makes its one-way block on its first carry frame and lets go
// of it in its release animation.
TEST_F(StandInData, LiftCarriesItsBlockAndLetsGo) {
    spawn_character(ActorKind::stage_object, 1000.0f, 400.0f, Facing::right, 30.0f, 0.0f);
    Actor& lift = characters[static_cast<std::size_t>(last_spawned)];
    ASSERT_EQ(lift.kind, ActorKind::stage_object);
    ASSERT_NE(lift.carried_block, 0);
    const Block& block = blocks[static_cast<std::size_t>(lift.carried_block)];
    EXPECT_EQ(block.type, BlockType::one_way);
    EXPECT_EQ(block.top_only, 1);
    // A platform across the lift, at its feet, carried upwards.
    EXPECT_LT(block.top_left_x, 1000.0f);
    EXPECT_GT(block.top_right_x, 1000.0f);
    EXPECT_LT(std::fabs(block.top_left_y - 400.0f), 20.0f);
    EXPECT_LT(lift.vy, 0.0);

    const std::int16_t slot = lift.carried_block;
    set_actor_anim(lift, 31.0f);
    EXPECT_EQ(lift.carried_block, slot);
    run_frame_script(lift, anim_script(lift.kind, lift.anim, lift.frame).parsed, FramePass::carried_block);
    EXPECT_EQ(lift.carried_block, 0);
    EXPECT_EQ(blocks[static_cast<std::size_t>(slot)].type, BlockType::free);
}

}  // namespace
