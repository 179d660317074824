/*
 * Turns arm ids into arm types and equips an arm on one of the player's arm actors. Small key
 * tables give an id's power and charge steps and a type's gauge bonus, and anything missing from
 * them falls back to a default. Equipping updates the owned-arms list, the game record's slot
 * fields, the actor's stats and the gauge.
 */
#include "actors/arms.h"

#include <string>

#include "actors/animation.h"
#include "actors/plus_list.h"
#include "platform/rt_checked.h"
#include "platform/rt_number.h"
#include "shell/shared_state.h"

namespace {

// Ranges are tried in order and the first that holds the id wins; id 47 and ids above 54 match
// none.
struct IdRange {
    float first;
    float last;
    float add;       // type = (id + add) / 2 - less
    float less;
};

// Examples: id 21 gives (21 + 1) / 2 - 1 = 10, id 37 gives 19 - 2 = 17, id 48 gives 48 / 2 - 2 =
// 22.
constexpr IdRange id_ranges[] = {
    {1.0f, 20.0f, 1.0f, 0.0f},
    {21.0f, 36.0f, 1.0f, 1.0f},
    {37.0f, 46.0f, 1.0f, 2.0f},
    {48.0f, 54.0f, 0.0f, 2.0f},
};

struct ValueOf {
    float key;
    std::int16_t value;
};

// By id; every other id has power 1 and no charge cap.
constexpr ValueOf power_by_id[] = {{15.0f, 5}, {19.0f, 25}, {23.0f, 3}, {29.0f, 2}, {45.0f, 2}, {54.0f, 3}};
constexpr ValueOf charge_steps_by_id[] = {{1.0f, 5},  {5.0f, 5},  {11.0f, 5}, {15.0f, 5},
                                          {23.0f, 5}, {29.0f, 5}, {35.0f, 5}, {45.0f, 40}};

// By type; types 10 to 12, halves included, give 30 as well.
constexpr ValueOf gauge_bonus_by_type[] = {{5.0f, 5},   {6.0f, 20},  {8.0f, 60},  {15.0f, 20}, {16.0f, 20},
                                           {17.0f, 30}, {18.0f, 20}, {19.0f, 30}, {20.0f, 60}, {22.0f, 20},
                                           {23.0f, 20}, {24.0f, 20}, {25.0f, 600}};
constexpr float bonus_range_first = 10.0f;
constexpr float bonus_range_last = 12.0f;
constexpr std::int16_t bonus_range_value = 30;
constexpr std::int16_t gauge_max = 600;

// Keys are compared exactly, so a half type such as 1.5 finds no entry and gets the default.
template <std::size_t N>
std::int16_t value_of(const ValueOf (&table)[N], float key, std::int16_t otherwise) {
    for (const ValueOf& entry : table)
        if (entry.key == key) return entry.value;
    return otherwise;
}

std::int16_t gauge_bonus(float type) {
    // Example: type 11.5 lies in 10..12 and gives 30; type 7 misses the table and gives 0.
    if (type >= bonus_range_first && type <= bonus_range_last) return bonus_range_value;
    return value_of(gauge_bonus_by_type, type, 0);
}

// The list item: the type in decimal without the leading space.
std::string type_item(float type) {
    // The leading space comes from rt_str; dropping it makes the item match the "+n+" marks, and a
    // half type yields an item such as "1.5".
    std::string text = rt_str(type);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

}  // namespace

float arm_type_of_id(float id) {
    for (const IdRange& r : id_ranges)
        if (id >= r.first && id <= r.last) return (id + r.add) / 2.0f - r.less;
    return 0.0f;
}

void equip_arm(float slot, float id) {
    game_record.last_equipped_arm = rt_cint16(slot);
    const float type = arm_type_of_id(id);
    std::string item = type_item(type);
    add_to_plus_list(game_record.arm_list, item);
    if (slot == 2.0f) {
        game_record.arm2_type = rt_cint16(type);
        game_record.arm2_id = rt_cint16(id);
    } else {
        game_record.arm3_type = rt_cint16(type);
        game_record.arm3_id = rt_cint16(id);
    }
    // The actor is chosen by the unrounded slot converted with rt_cint64, not by the 2-or-3 test
    // above.
    Actor& arm = rt_at(characters, rt_cint64(slot));
    // Cleared before set_actor_anim so that the rest frame's header pass starts from defaults.
    arm.width = 0;
    arm.height = 0;
    arm.layer = 0;
    arm.power = 1;
    arm.charge_steps = 0;
    arm.anim_idle = rt_cint16(id);
    arm.anim_attack1 = rt_cint16(id + 1.0f);
    set_actor_anim(arm, id);
    // Set after the animation starts, so the table values win over anything the rest frame's
    // header wrote.
    arm.power = value_of(power_by_id, id, 1);
    arm.charge_steps = value_of(charge_steps_by_id, id, 0);
    // The sum is rounded back to an integer; a negative gauge is left as it is.
    game_record.gauge = rt_cint16(static_cast<float>(game_record.gauge) + static_cast<float>(gauge_bonus(type)));
    // Example: a gauge of 590 plus a bonus of 60 is 650, stored as 600.
    if (game_record.gauge > gauge_max) game_record.gauge = gauge_max;
}
