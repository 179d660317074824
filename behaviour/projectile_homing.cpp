// Homing: one aim at the nearest hittable character ahead, kept for the
// whole flight. Scatter: drifts back and up, then turns into a homing shot
// at a random step.
#include "actors/frame_interpreter.h"
#include "behaviour/projectile_motion.h"
#include "behaviour/projectile_pass.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

constexpr float homing_lifetime = 30;
constexpr float homing_speed = 15;    // the sizes of the two steps add up to this
constexpr float nothing_found = 326000;  // farther than any candidate
constexpr float search_range = 800;
constexpr std::int16_t first_target_slot = 4;
constexpr std::int16_t last_target_slot = 99;
constexpr float blind_distance = 150;  // straight ahead when nothing qualified

constexpr float scatter_lifetime = 100;
constexpr std::int16_t scatter_last_drift_age = 39;
constexpr std::int16_t scatter_forward_age = 27;
constexpr float scatter_forward = 12;
constexpr std::int16_t scatter_turn_age = 30;
constexpr float scatter_turn_draw = 5;  // of 0..9
constexpr std::int16_t converted_age = -15;

bool is_target_kind(std::int16_t kind) {
    return kind == ActorKind::grunt || kind == ActorKind::stage_boss ||
           (kind >= ActorKind::hover_attacker && kind <= 100);
}

// The centre of the character's first hurt box and how far it lies from
// the projectile on each axis.
struct AimPoint {
    float tx, ty, adx, ady;
};

// Rebuilds the character's hurt boxes from its current frame, through the
// table lookup (a kind without a sprite set reads the empty script).
void rebuild_hurt_boxes(Actor& c) {
    run_frame_script(c, anim_script(c.kind, c.anim, c.frame).parsed, FramePass::hurt_boxes);
}

AimPoint aim_point(const Actor& p, const Actor& c) {
    const Box& box = hurt_boxes[1];
    AimPoint a{};
    a.tx = static_cast<float>(c.x + (box.x1 + box.x2) / 2.0);
    a.ty = static_cast<float>(c.y + (box.y1 + box.y2) / 2.0);
    a.adx = static_cast<float>(rt_abs_double(p.x - a.tx));
    a.ady = static_cast<float>(rt_abs_double(p.y - a.ty));
    return a;
}

bool is_ahead(const Actor& p, float tx) {
    const auto x = static_cast<float>(p.x);
    return (p.facing == Facing::right && x < tx) || (p.facing == Facing::left && x > tx);
}

// Offers character j as a target; the nearest by horizontal distance alone
// wins, and on a tie the lower slot stays.
void consider_target(Actor& p, std::int16_t j) {
    Actor& c = characters[static_cast<std::size_t>(j)];
    rebuild_hurt_boxes(c);
    if (hurt_box_count <= 0 || c.hp <= 0 || c.layer < 0) return;
    const AimPoint a = aim_point(p, c);
    if (c.state >= ActorState::knocked_down || a.adx >= search_range) return;
    if (!(camera.top < a.ty && a.ty < camera.bottom)) return;
    if (!is_ahead(p, a.tx)) return;
    if (p.scratch1 > a.adx) {
        p.scratch1 = a.adx;
        p.scratch2 = j;
    }
}

// scratch1: best distance, then kept as "aimed"; scratch2 and scratch3:
// the horizontal and vertical step from then on.
void aim(Actor& p) {
    p.scratch1 = nothing_found;
    for (std::int16_t j = first_target_slot; j <= last_target_slot; ++j) {
        if (is_target_kind(characters[static_cast<std::size_t>(j)].kind)) consider_target(p, j);
    }
    Actor& target = rt_at(characters, rt_cint16(p.scratch2));
    float adx = blind_distance;
    float ady = 0;
    if (p.scratch2 > 0) {
        rebuild_hurt_boxes(target);
        const AimPoint a = aim_point(p, target);
        adx = a.adx;
        ady = a.ady;
    }
    p.scratch2 = adx / (adx + ady) * homing_speed;
    p.scratch3 = ady / (ady + adx) * homing_speed;
    // Measured against the feet, not the aim point.
    if (p.y > target.y) p.scratch3 = -p.scratch3;
}

}  // namespace

void homing_motion(Actor& p) {
    projectile_pass.lifetime = homing_lifetime;
    if (p.scratch1 == 0) aim(p);
    projectile_pass.horizontal_step = p.scratch2;
    projectile_pass.vertical_step = p.scratch3;
}

void scatter_homing_motion(Actor& p) {
    projectile_pass.lifetime = scatter_lifetime;
    if (p.age <= scatter_last_drift_age) {
        if (p.scratch1 == 0) {
            const float back = 20 + random_below(40);
            p.scratch1 = back;
            const float up = random_below(20) - 50;
            p.scratch2 = up;
        }
        projectile_pass.horizontal_step = -(p.scratch1 / 20);
        projectile_pass.vertical_step = p.scratch2 / 20;
        if (p.age > scatter_forward_age) projectile_pass.horizontal_step = scatter_forward;
    }
    if (p.age > scatter_turn_age) {
        const float turn = random_below(10);
        if (turn == scatter_turn_draw) {
            // Young again: the muzzle offset returns until age 2, and the
            // homing lifetime counts from here.
            p.age = converted_age;
            p.motion = ProjectileMotion::homing;
            p.scratch1 = 0;
            p.scratch2 = 0;
        }
    }
}
