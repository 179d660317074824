// Projectile spawning: the two pools, their slot ranges, the spawn fields
// and the per-animation impact and power values.
#include "actors/spawn_projectile.h"

#include <gtest/gtest.h>

#include <mutex>

#include "actor_fixture.h"
#include "headless.h"
#include "platform/rt_sound.h"
#include "shell/shared_state.h"
#include "sound_table.h"

namespace {

class SpawnProjectile : public SilentSoundTest {
protected:
    void SetUp() override {
        SilentSoundTest::SetUp();
        // game_clock is fixed at 12.5 so the frame_start a spawn copies can be checked.
        game_clock = 12.5;
    }

    // A left-facing shot at (300, 200) in the projectile pool; only the start animation and motion
    // vary.
    static void shot(float anim, float motion = 1) {
        spawn_projectile(ActorKind::shot, 300, 200, Facing::left, anim, motion, SpawnPool::projectile);
    }
};

TEST_F(SpawnProjectile, ProjectileFields) {
    set_anim_script(ActorKind::shot, 8, 1, "fd t0.25 fn");
    // Preset to show that a projectile spawn leaves last_spawned alone.
    last_spawned = 17;
    shot(8, -5);
    const Actor& p = projectiles[1];
    EXPECT_EQ(p.slot, 1);
    EXPECT_EQ(p.kind, ActorKind::shot);
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.prev_x, 300);
    EXPECT_EQ(p.y, 200);
    EXPECT_EQ(p.prev_y, 200);
    EXPECT_EQ(p.anim, 8);
    EXPECT_EQ(p.frame, 1);
    EXPECT_EQ(p.facing, Facing::left);
    EXPECT_EQ(p.motion, -5);
    EXPECT_EQ(p.width, 16);
    EXPECT_EQ(p.height, 16);
    EXPECT_EQ(p.frame_start, 12.5);
    EXPECT_EQ(p.anim_start, 0) << "the animation counts as unchanged";
    EXPECT_EQ(p.anim_steps, 0);
    EXPECT_EQ(p.frame_duration, 0.25) << "frame 1 ran at once";
    EXPECT_EQ(p.layer, 0);
    EXPECT_EQ(last_spawned, 17);
}

TEST_F(SpawnProjectile, ImpactAnimationAndPowerByStartAnimation) {
    struct Case {
        float anim;
        std::int16_t impact;
        std::int16_t power;
    };
    // Only the exact values 7 and 13, 9 and 19, 15 and 21 pick special impacts; 7.25 gets the
    // default 5 although it rounds to 7, so the test is on the unrounded value.
    const Case cases[] = {{7, 11, 1}, {13, 11, 1}, {9, 5, 2}, {19, 5, 2}, {15, 17, 1},
                          {21, 21, 1}, {8, 5, 1}, {6.5f, 5, 1}, {7.25f, 5, 1}};
    for (const Case& c : cases) {
        reset_game_state();
        shot(c.anim);
        EXPECT_EQ(projectiles[1].anim_defeat, c.impact) << c.anim;
        EXPECT_EQ(projectiles[1].power, c.power) << c.anim;
    }
}

TEST_F(SpawnProjectile, MotionRoundsToNearestEven) {
    // Ties go to the even integer: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    const float motions[] = {-5, 2.5f, 3.5f, -2.5f};
    const std::int16_t stored[] = {-5, 2, 4, -2};
    for (int i = 0; i < 4; ++i) {
        reset_game_state();
        shot(8, motions[i]);
        EXPECT_EQ(projectiles[1].motion, stored[i]);
    }
}

TEST_F(SpawnProjectile, LowestFreeSlotsAndNeverSlot100) {
    shot(8);
    shot(8);
    EXPECT_EQ(projectiles[2].kind, ActorKind::shot);
    projectiles[1].kind = 0;
    shot(8);
    EXPECT_EQ(projectiles[1].kind, ActorKind::shot) << "a slot freed in the step is reused at once";

    // 120 more requests fill slots 1 to 99; slot 100 stays free, and the requests that find no
    // slot raise no error box.
    for (int i = 0; i < 120; ++i) shot(8);
    for (std::size_t k = 1; k <= 99; ++k) EXPECT_EQ(projectiles[k].kind, ActorKind::shot);
    EXPECT_EQ(projectiles[100].kind, 0);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(SpawnProjectile, SimpleObjectsBySizeAndSound) {
    rt_sound effect = 0;
    {
        // sound_table is edited under sound_lock; an open slot with rate and frames set makes
        // handle 1 something rt_sound_playing can report on.
        std::lock_guard hold(sound_lock);
        SoundSlot& slot = sound_table[1];
        slot = SoundSlot{};
        slot.open = true;
        slot.rate = 1000;
        slot.frames = 1000;
        effect = 1;
    }
    sounds[1] = static_cast<float>(effect);
    struct Case {
        std::int16_t kind;
        std::int16_t size;
        std::int16_t first_anim_id;
        bool sound;
    };
    // Kinds 1 to 3 get box sizes 8, 14 and 4, animation ids 1, 2 and 3 and the sound; kind 5 gets
    // a zero box, zero ids and no sound.
    const Case cases[] = {{1, 8, 1, true}, {2, 14, 1, true}, {3, 4, 1, true}, {5, 0, 0, false}};
    for (const Case& c : cases) {
        // Stopped before each case so that playing reflects this spawn only.
        rt_sound_stop(effect);
        spawn_projectile(c.kind, 300, 200, Facing::right, 4, 9, SpawnPool::simple_object);
        const Actor& s = simple_objects[1];
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.width, c.size);
        EXPECT_EQ(s.height, c.size);
        EXPECT_EQ(s.anim_idle, c.first_anim_id);
        EXPECT_EQ(s.anim_defeat, c.first_anim_id * 2);
        EXPECT_EQ(s.anim_death, c.first_anim_id * 3);
        EXPECT_EQ(s.anim, 4);
        EXPECT_EQ(s.motion, 0);
        // Unlike projectiles, simple objects keep slot 0 and motion 0, whatever motion was asked
        // for.
        EXPECT_EQ(s.slot, 0);
        EXPECT_EQ(s.x, 300);
        EXPECT_EQ(s.prev_y, 200);
        EXPECT_EQ(rt_sound_playing(effect) != 0, c.sound) << "kind " << c.kind;
        // Freed so the next case lands in slot 1 again.
        simple_objects[1].kind = 0;
    }
    // 101 requests reach slot 100, which this pool does use.
    for (int i = 0; i < 101; ++i) spawn_projectile(1, 0, 0, 2, 1, 0, SpawnPool::simple_object);
    EXPECT_EQ(simple_objects[100].kind, 1);
}

TEST_F(SpawnProjectile, SimpleObjectWithoutItsSoundIsSilent) {
    // With no sound loaded the object still spawns with its 14-pixel box, and no error box is
    // raised.
    spawn_projectile(2, 300, 200, Facing::right, 4, 0, SpawnPool::simple_object);
    EXPECT_EQ(simple_objects[1].width, 14);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(SpawnProjectile, OtherPoolsCreateNothing) {
    // Pool values 0, 1.5 and 3 match neither pool; no slot of either pool, index 0 included, gets
    // a kind.
    spawn_projectile(ActorKind::shot, 300, 200, Facing::right, 8, 0, 0);
    spawn_projectile(ActorKind::shot, 300, 200, Facing::right, 8, 0, 1.5f);
    spawn_projectile(ActorKind::shot, 300, 200, Facing::right, 8, 0, 3);
    for (std::size_t k = 0; k < pool_slots; ++k) {
        EXPECT_EQ(projectiles[k].kind, 0);
        EXPECT_EQ(simple_objects[k].kind, 0);
    }
}

}  // namespace
