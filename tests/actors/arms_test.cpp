// Arms: the type of an id, equip_arm across the 25 arm types (power, charge
// steps, gauge bonus, the owned-arms list) and its edge cases.
#include "actors/arms.h"

#include <gtest/gtest.h>

#include <string>

#include "actor_fixture.h"
#include "platform/rt_number.h"

namespace {

// Each test starts from a reset world at clock 100 with the owned-arms list "+1+2+" and a gauge of
// 100. Every actor that place_arms hands to the callback gets non-default size, layer, power,
// charge steps, position, facing and hit points, so each test can tell which fields equip_arm
// resets and which it keeps.
class Arms : public testing::Test {
protected:
    void SetUp() override {
        reset_world();
        game_clock = 100.0;
        set_fixed_text(game_record.arm_list, "+1+2+");
        game_record.gauge = 100;
        place_arms([](Actor& arm) {
            arm.width = 40;
            arm.height = 30;
            arm.layer = 2;
            arm.power = 9;
            arm.charge_steps = 9;
            arm.x = 50.0;
            arm.facing = Facing::left;
            arm.hp = 7;
        });
    }

    // The record's list is fixed-width text, 200 characters as OwnedArmsList shows, so the
    // trailing padding is trimmed before comparing.
    static std::string arm_list() { return rt_str_rtrim(fixed_text_view(game_record.arm_list)); }
};

}  // namespace

TEST_F(Arms, TypeOfId) {
    struct Case {
        float id;
        float type;
    };
    // In these pairs an id and the one after it mostly give t and t + 0.5, as 1→1 and 2→1.5. Some
    // ids share a type: 19 and 21 both give 10. Id 47, ids past 54, and zero or negative ids give
    // 0. Of the fractional ids, 1.5 gives 1.25 while 0.5 and 20.5 give 0.
    const Case cases[] = {{1, 1},     {2, 1.5f}, {19, 10},   {20, 10.5f}, {21, 10}, {23, 11}, {35, 17},
                          {36, 17.5f}, {37, 17},  {45, 21},   {46, 21.5f}, {47, 0},  {48, 22}, {49, 22.5f},
                          {54, 25},   {55, 0},   {0, 0},     {-3, 0},     {0.5f, 0}, {20.5f, 0}, {1.5f, 1.25f}};
    for (const Case& c : cases) EXPECT_EQ(arm_type_of_id(c.id), c.type) << c.id;
}

TEST_F(Arms, EquipsEveryType) {
    struct Row {
        std::int16_t type;
        std::int16_t id;
        std::int16_t power;
        std::int16_t charge_steps;
        std::int16_t bonus;
    };
    // Each row is the type, the id equipped to get it, and the power, charge steps and gauge bonus
    // expected after equipping.
    const Row rows[] = {
        {1, 1, 1, 5, 0},     {2, 3, 1, 0, 0},     {3, 5, 1, 5, 0},     {4, 7, 1, 0, 0},     {5, 9, 1, 0, 5},
        {6, 11, 1, 5, 20},   {7, 13, 1, 0, 0},    {8, 15, 5, 5, 60},   {9, 17, 1, 0, 0},    {10, 19, 25, 0, 30},
        {11, 23, 3, 5, 30},  {12, 25, 1, 0, 30},  {13, 27, 1, 0, 0},   {14, 29, 2, 5, 0},   {15, 31, 1, 0, 20},
        {16, 33, 1, 0, 20},  {17, 35, 1, 5, 30},  {18, 39, 1, 0, 20},  {19, 41, 1, 0, 30},  {20, 43, 1, 0, 60},
        {21, 45, 2, 40, 0},  {22, 48, 1, 0, 20},  {23, 50, 1, 0, 20},  {24, 52, 1, 0, 20},  {25, 54, 3, 0, 600},
    };
    for (const Row& r : rows) {
        // SetUp runs again for each row, so the list, gauge and arm fields left by the previous
        // row do not carry over.
        SetUp();
        // Starting at -100 keeps the gauge far from the 600 cap, so even type 25's bonus reads off
        // exactly: -100 + 600 = 500.
        game_record.gauge = -100;
        // Even types go to slot 2 and odd types to slot 3, so both the arm2 and arm3 record fields
        // get checked.
        const float slot = r.type % 2 == 0 ? 2.0f : 3.0f;
        equip_arm(slot, r.id);
        const Actor& arm = characters[static_cast<std::size_t>(slot)];
        const std::string what = "type " + std::to_string(r.type);
        EXPECT_EQ(arm.power, r.power) << what;
        EXPECT_EQ(arm.charge_steps, r.charge_steps) << what;
        EXPECT_EQ(game_record.gauge, -100 + r.bonus) << what;
        EXPECT_EQ(slot == 2.0f ? game_record.arm2_type : game_record.arm3_type, r.type) << what;
        EXPECT_EQ(slot == 2.0f ? game_record.arm2_id : game_record.arm3_id, r.id) << what;
        EXPECT_EQ(game_record.last_equipped_arm, slot) << what;
        // Types 1 and 2 are already in "+1+2+" and are not appended. Any other type is appended as
        // "+type+", which gives the doubled plus, e.g. "+1+2++8+".
        const std::string expected_list = r.type <= 2 ? "+1+2+" : "+1+2++" + std::to_string(r.type) + "+";
        EXPECT_EQ(arm_list(), expected_list) << what;
        EXPECT_EQ(arm.anim_idle, r.id) << what;
        EXPECT_EQ(arm.anim_attack1, r.id + 1) << what;
        EXPECT_EQ(arm.anim, r.id) << what;
        EXPECT_EQ(arm.frame, 1) << what;
        // SetUp gave width 40, height 30 and layer 2, so zeros here show that equip_arm cleared
        // them.
        EXPECT_EQ(arm.width, 0) << what;
        EXPECT_EQ(arm.height, 0) << what;
        EXPECT_EQ(arm.layer, 0) << what;
        // Kind, position, facing and hit points stay.
        EXPECT_EQ(arm.kind, ActorKind::arm) << what;
        EXPECT_EQ(arm.x, 50.0) << what;
        EXPECT_EQ(arm.facing, Facing::left) << what;
        EXPECT_EQ(arm.hp, 7) << what;
    }
}

TEST_F(Arms, GaugeIsCappedAt600Only) {
    struct Case {
        float id;
        std::int16_t gauge;
        std::int16_t after;
    };
    // Id 15 is type 8 with bonus 60: 540 + 60 = 600 and 539 + 60 = 599 stay, while 590 + 60 = 650
    // is cut to 600. Id 54 adds 600 to 100 and is cut to 600. Id 9 adds 5 to -20 to give -15,
    // showing there is no lower bound.
    const Case cases[] = {{54, 100, 600}, {15, 590, 600}, {15, 540, 600}, {15, 539, 599}, {9, -20, -15}};
    for (const Case& c : cases) {
        SetUp();
        game_record.gauge = c.gauge;
        equip_arm(3, c.id);
        EXPECT_EQ(game_record.gauge, c.after) << c.id << " at " << c.gauge;
    }
}

TEST_F(Arms, OwnedArmsList) {
    // Id 45 is type 21, whose bonus is 0, so the gauge stays at 100.
    equip_arm(3, 45);
    EXPECT_EQ(game_record.arm3_type, 21);
    EXPECT_EQ(game_record.gauge, 100);
    EXPECT_EQ(arm_list(), "+1+2++21+");
    equip_arm(2, 9);
    equip_arm(2, 9);  // once in the list, the bonus twice
    EXPECT_EQ(game_record.gauge, 110);
    // Id 1 is type 1, already listed, so the list is unchanged by it.
    equip_arm(2, 1);
    EXPECT_EQ(arm_list(), "+1+2++21++5+");
    EXPECT_EQ(fixed_text_view(game_record.arm_list).size(), 200u);
}

TEST_F(Arms, IdsOutsideTheTable) {
    // Id 2 is type 1.5: the list gains +1.5+ and the record rounds to 2.
    equip_arm(2, 2);
    EXPECT_EQ(arm_list(), "+1+2++1.5+");
    EXPECT_EQ(game_record.arm2_type, 2);
    // Ids 47 and 0 are both type 0. The list gains "+0+" once, and the record keeps the id even
    // though the type is 0.
    equip_arm(2, 47);
    equip_arm(3, 0);
    EXPECT_EQ(arm_list(), "+1+2++1.5++0+");
    EXPECT_EQ(game_record.arm2_type, 0);
    EXPECT_EQ(game_record.arm2_id, 47);
    EXPECT_EQ(characters[2].anim_idle, 47);
    EXPECT_EQ(characters[2].anim_attack1, 48);
    EXPECT_EQ(characters[3].anim_idle, 0);
}

// Slot 4 holds a grunt, and the arm3 fields still record the id. The actor's kind is not changed
// to arm.
TEST_F(Arms, AnySlotButTwoRecordsArmThree) {
    characters[4].kind = ActorKind::grunt;
    equip_arm(4, 3);
    EXPECT_EQ(game_record.arm3_id, 3);
    EXPECT_EQ(game_record.arm2_id, 0);
    EXPECT_EQ(characters[4].anim_idle, 3);  // configured whatever it holds
    EXPECT_EQ(characters[4].kind, ActorKind::grunt);
}
