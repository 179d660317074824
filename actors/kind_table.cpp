#include "actors/kind_table.h"

#include <array>
#include <cstdint>
#include <limits>

#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

using Id = std::int16_t;
using IdField = Id Actor::*;

// The animation-id fields in table order: idle, walk, settle, head bump,
// fall, hurt front, hurt back, jump, airborne, defeat, death, attack 1..3,
// special 1..3. 101..103, 1000 and 1001 name no animation: they only keep a
// rule that compares the current animation with the slot from firing.
constexpr std::array<IdField, 17> anim_fields{
    &Actor::anim_idle,     &Actor::anim_walk,      &Actor::anim_settle,    &Actor::anim_head_bump,
    &Actor::anim_fall,     &Actor::anim_hurt_front, &Actor::anim_hurt_back, &Actor::anim_jump,
    &Actor::anim_airborne, &Actor::anim_defeat,    &Actor::anim_death,     &Actor::anim_attack1,
    &Actor::anim_attack2,  &Actor::anim_attack3,   &Actor::anim_special1,  &Actor::anim_special2,
    &Actor::anim_special3};
using AnimIds = std::array<Id, 17>;

// Cells that come from the request rather than from the table.
enum class FromRequest {
    none,
    arm_ids,          // idle := anim, attack 1 := anim + 1
    target_ids,       // idle := anim, defeat := anim + 1
    idle_id,          // idle := anim
    layer_by_param,   // layer := the creation layer 1 + param
};

struct KindBase {
    Id kind;
    Id width, height, layer, hp, arm_id;
    AnimIds anims;
    FromRequest from_request;
};

constexpr FromRequest none = FromRequest::none;

// stage_object and scene_panel get their values from their looks; a
// stage_object of no look keeps a zero box on the creation layer 1.
constexpr std::array<KindBase, 28> kind_bases{{
    // kind, w, h, layer, hp, arm   idle walk settle bump fall hurtF hurtB jump air defeat death att1 att2 att3 sp1 sp2 sp3
    {1, 50, 100, 2, 3, 0, {1, 2, 16, 16, 4, 7, 8, 4, 4, 10, 10, 5, 6, 0, 16, 17, 0}, none},
    {2, 0, 0, 0, 0, 0, {}, FromRequest::arm_ids},
    {3, 20, 20, 3, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}, none},
    {4, 24, 50, 1, 1, 5, {1, 2, 0, 0, 0, 0, 0, 1000, 1000, 4, 5, 3, 1001, 1001, 1000, 1000, 0}, none},
    {5, 0, 0, 1, 0, 0, {}, none},
    {6, 24, 50, -1, 65, 15, {3, 1, 0, 0, 0, 0, 0, 15, 15, 7, 8, 10, 11, 12, 16, 17, 0}, none},
    {7, 0, 0, 1, 0, 0, {}, FromRequest::layer_by_param},
    {8, 80, 50, 1, 15, 11, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 6, 9, 16, 17, 0}, none},
    {9, 80, 50, 1, 5, 13, {2, 1000, 0, 0, 0, 0, 0, 15, 15, 7, 8, 3, 4, 5, 6, 17, 0}, none},
    {10, 80, 50, 0, 5, 0, {}, none},
    {11, 80, 80, 1, 1, 7, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 0, 0, 0, 0, 0}, none},
    {12, 140, 100, 2, 40, 11, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 0, 0, 0, 0, 0}, none},
    {13, 40, 40, 1, 1, 19, {1, 1000, 0, 0, 0, 0, 0, 15, 15, 3, 4, 2, 5, 0, 0, 0, 0}, none},
    {14, 60, 100, 1, 60, 25, {2, 1000, 0, 0, 0, 0, 0, 15, 15, 6, 7, 3, 4, 5, 0, 0, 0}, none},
    {15, 60, 140, 4, 3, 27, {2, 5, 0, 0, 0, 0, 0, 101, 101, 7, 8, 11, 12, 13, 3, 6, 17}, none},
    {16, 10, 140, 1, 3, 27, {1, 2, 0, 0, 0, 0, 0, 101, 101, 4, 4, 11, 12, 13, 3, 6, 17}, none},
    {17, 80, 140, 0, 30, 0, {3, 4, 0, 0, 0, 0, 0, 101, 101, 7, 7, 5, 6, 11, 0, 0, 0}, none},
    {18, 60, 140, 0, 25, 33, {1, 101, 0, 0, 0, 0, 0, 101, 101, 4, 5, 3, 2, 7, 101, 102, 103}, none},
    {19, 60, 140, 4, 6, 39, {1, 101, 0, 0, 0, 0, 0, 101, 101, 7, 8, 4, 5, 6, 101, 102, 103}, none},
    {20, 60, 140, 0, 60, 0, {}, FromRequest::target_ids},
    {21, 80, 80, -1, 70, 35, {1, 2, 0, 0, 0, 0, 0, 15, 15, 8, 9, 3, 4, 0, 5, 6, 7}, none},
    {22, 90, 150, 1, 70, 41, {1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 2, 6, 10, 16, 17, 0}, none},
    {23, 120, 140, 2, 200, 54, {1, 2, 0, 0, 7, 13, 13, 11, 12, 14, 15, 3, 5, 9, 4, 8, 10}, none},
    {24, 20, 140, 1, 1, 45, {1, 2, 0, 0, 0, 0, 0, 0, 0, 6, 7, 3, 4, 5, 0, 0, 0}, none},
    {25, 200, 200, 0, 50, 48, {1, 2, 0, 0, 0, 0, 0, 0, 0, 4, 5, 3, 0, 0, 0, 0, 0}, none},
    {26, 200, 200, 0, 80, 50, {1, 2, 0, 0, 0, 0, 0, 0, 0, 4, 5, 3, 0, 0, 0, 0, 0}, none},
    {27, 60, 100, 0, 3, 52, {1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 2, 3, 0, 0, 0, 0}, none},
    {33, 0, 0, 0, 0, 0, {}, FromRequest::idle_id},
}};

// Look conditions; anim, param and the scene id are compared exactly as
// 32-bit floats.
enum class LookTest {
    anim_either,        // anim = a or anim = b
    anim_from_below,    // a <= anim < b
    anim_from_to,       // a <= anim <= b
    param_is,           // param = a
    param_from,         // param >= a
    scene_is,           // scene id = a
    scene_boss_saved,   // scene id = a and saved_boss_hp = 1
    scene_boss_lost,    // scene id = a and saved_boss_hp <> 1
};

// Stands for the arm id of the arm actor in slot 2 (its current animation).
constexpr Id arm_actor_anim = std::numeric_limits<Id>::min();

struct LookValue {
    Id Actor::*field;  // nullptr ends the row
    Id value;
};

constexpr LookValue idle(Id v) { return {&Actor::anim_idle, v}; }
constexpr LookValue walk(Id v) { return {&Actor::anim_walk, v}; }
constexpr LookValue defeat(Id v) { return {&Actor::anim_defeat, v}; }
constexpr LookValue death(Id v) { return {&Actor::anim_death, v}; }
constexpr LookValue att1(Id v) { return {&Actor::anim_attack1, v}; }
constexpr LookValue att2(Id v) { return {&Actor::anim_attack2, v}; }
constexpr LookValue att3(Id v) { return {&Actor::anim_attack3, v}; }
constexpr LookValue sp1(Id v) { return {&Actor::anim_special1, v}; }
constexpr LookValue sp2(Id v) { return {&Actor::anim_special2, v}; }
constexpr LookValue arm(Id v) { return {&Actor::arm_id, v}; }
constexpr LookValue hp(Id v) { return {&Actor::hp, v}; }
constexpr LookValue layer(Id v) { return {&Actor::layer, v}; }
constexpr LookValue box_w(Id v) { return {&Actor::width, v}; }
constexpr LookValue box_h(Id v) { return {&Actor::height, v}; }

struct Look {
    Id kind;
    LookTest test;
    float a, b;
    std::array<LookValue, 10> values;
};

using T = LookTest;

// Every row that holds applies, in this order. The rows of one kind that
// could both hold are only swooper's (scene 2 and param 2); stage_object's
// and scene_panel's exclude each other, a scene panel in any scene not
// listed keeps every id 0.
constexpr std::array<Look, 32> looks{{
    {3, T::anim_either, 8, 9, {defeat(12)}},
    {3, T::anim_either, 16, 18, {defeat(18)}},
    {4, T::anim_from_below, 6, 10, {idle(6), walk(8), defeat(9), att1(7), att2(15), arm(7)}},
    {4, T::anim_from_below, 10, 15,
     {idle(11), walk(11), defeat(13), death(14), att1(12), arm(9), layer(4)}},
    {5, T::anim_either, 2, 2, {box_w(160), box_h(200), defeat(3), hp(5)}},
    {5, T::anim_either, 4, 4, {box_w(190), box_h(120), defeat(5), hp(5)}},
    {5, T::anim_either, 6, 6, {box_w(190), box_h(120), defeat(7), hp(5)}},
    {5, T::anim_either, 9, 9, {box_w(190), box_h(120), defeat(10), hp(20), layer(2)}},
    {5, T::anim_either, 10, 11, {layer(0)}},
    {5, T::anim_from_to, 21, 25, {layer(0)}},
    {5, T::anim_either, 13, 13, {layer(-1)}},
    {5, T::anim_either, 14, 14, {box_w(190), box_h(120), defeat(15), hp(30), layer(0)}},
    {5, T::anim_either, 16, 16, {layer(0)}},
    {5, T::anim_either, 18, 18, {layer(0), death(20)}},
    {6, T::param_is, 3, 0, {layer(1), idle(9), defeat(12), hp(100)}},
    {8, T::anim_either, 5, 5, {defeat(7), death(8), hp(2), layer(4), arm(13)}},
    {9, T::scene_is, 1, 0, {layer(0)}},
    {10, T::scene_is, 5.1f, 0,
     {idle(1), defeat(7), death(8), att1(2), att2(3), att3(4), sp1(6), sp2(8), arm(5)}},
    {10, T::scene_is, 5.2f, 0,
     {idle(16), defeat(7), death(8), att1(17), att2(18), att3(19), sp1(20), sp2(26), arm(17)}},
    {10, T::scene_is, 5.3f, 0,
     {idle(39), defeat(7), death(8), att1(40), att2(41), att3(42), sp1(44), sp2(48), arm(39)}},
    {10, T::scene_boss_saved, 5.4f, 0,
     {idle(65), defeat(7), death(8), att1(66), att2(67), att3(68), sp1(70), sp2(72),
      arm(arm_actor_anim)}},
    {10, T::scene_boss_lost, 5.4f, 0,
     {idle(60), defeat(7), death(8), att1(61), att2(62), att3(63), sp1(44), sp2(64), arm(0)}},
    {11, T::anim_from_to, 5, 11,
     {idle(5), walk(9), defeat(10), death(11), att1(6), att2(7), att3(8), arm(17)}},
    {13, T::scene_is, 2, 0, {layer(0)}},
    {13, T::param_is, 2, 0, {idle(4), defeat(6), death(6), hp(20)}},
    {14, T::param_is, 1, 0, {arm(23)}},
    {15, T::param_from, 2, 0, {idle(4), defeat(9), death(10), arm(29)}},
    {17, T::anim_either, 8, 8, {idle(10), defeat(12), death(12)}},
    {18, T::param_is, 2, 0, {idle(6), defeat(8), death(9), arm(31), hp(40)}},
    {22, T::param_is, 2, 0, {idle(5), defeat(7), death(8), arm(43)}},
    {22, T::param_is, 3, 0, {idle(9), defeat(11), hp(25)}},
    {33, T::anim_either, 5, 5, {layer(3)}},
}};

bool look_holds(const Look& look, float anim, float param) {
    float scene = scene_state.scene_id;
    switch (look.test) {
        case T::anim_either: return anim == look.a || anim == look.b;
        case T::anim_from_below: return look.a <= anim && anim < look.b;
        case T::anim_from_to: return look.a <= anim && anim <= look.b;
        case T::param_is: return param == look.a;
        case T::param_from: return param >= look.a;
        case T::scene_is: return scene == look.a;
        case T::scene_boss_saved: return scene == look.a && scene_state.saved_boss_hp == 1;
        case T::scene_boss_lost: return scene == look.a && scene_state.saved_boss_hp != 1;
    }
    return false;
}

void apply_look(Actor& actor, const Look& look) {
    for (const LookValue& v : look.values) {
        if (v.field == nullptr) break;
        actor.*v.field = v.value == arm_actor_anim ? characters[2].anim : v.value;
    }
}

void apply_request_cells(Actor& actor, FromRequest from, float anim, float param) {
    switch (from) {
        case FromRequest::none: break;
        case FromRequest::arm_ids:
            actor.anim_idle = rt_cint16(anim);
            actor.anim_attack1 = rt_cint16(anim + 1.0f);
            break;
        case FromRequest::target_ids:
            actor.anim_idle = rt_cint16(anim);
            actor.anim_defeat = rt_cint16(anim + 1.0f);
            break;
        case FromRequest::idle_id: actor.anim_idle = rt_cint16(anim); break;
        case FromRequest::layer_by_param: actor.layer = rt_cint16(actor.layer + param); break;
    }
}

const KindBase* find_kind_base(Id kind) {
    for (const KindBase& base : kind_bases) {
        if (base.kind == kind) return &base;
    }
    return nullptr;
}

void apply_base(Actor& actor, const KindBase& base, float anim, float param) {
    actor.width = base.width;
    actor.height = base.height;
    actor.layer = base.layer;
    actor.hp = base.hp;
    actor.arm_id = base.arm_id;
    for (std::size_t k = 0; k < anim_fields.size(); ++k) actor.*anim_fields[k] = base.anims[k];
    apply_request_cells(actor, base.from_request, anim, param);
}

}  // namespace

void apply_kind_table(Actor& actor, float anim, float param) {
    const KindBase* base = find_kind_base(actor.kind);
    if (base == nullptr) return;
    apply_base(actor, *base, anim, param);
    for (const Look& look : looks) {
        if (look.kind == actor.kind && look_holds(look, anim, param)) apply_look(actor, look);
    }
    if (actor.kind == ActorKind::left_pinned) {
        actor.x = camera.left + 240.0f;
        actor.y = camera.bottom;
    }
}
