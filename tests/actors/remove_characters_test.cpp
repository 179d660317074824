// Removing characters by rule, killing a kind and looking a kind up.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/remove_characters.h"
#include "headless.h"
#include "shell/shared_state.h"

namespace {

// The view spans x 1000 to 1959 and y 100 to 639, and blocks 1 to 100 start solid, so any block a
// removal frees shows as free.
class RemoveCharacters : public testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        reset_game_state();
        camera.left = 1000;
        camera.right = 1959;
        camera.top = 100;
        camera.bottom = 639;
        for (std::int16_t b = 1; b <= 100; ++b) blocks[b].type = BlockType::solid;
    }

    // A character of `kind` in `slot` standing at (x, y), inside the view
    // unless placed elsewhere.
    static Actor& put(std::int16_t slot, std::int16_t kind, double x = 1500, double y = 400,
                      std::int16_t block = 0) {
        // Overwrites the whole slot record, then sets the carried block; the returned reference
        // lets a test edit further fields.
        Actor& a = characters[slot] = make_actor(kind, slot, x, y);
        a.carried_block = block;
        return a;
    }

    // Slots 1 to 100 whose kind is not 0, in ascending order.
    static std::vector<int> used_slots() {
        std::vector<int> used;
        for (int s = 1; s <= 100; ++s) {
            if (characters[s].kind != 0) used.push_back(s);
        }
        return used;
    }

    static void remove(float rule) { remove_characters(rule); }
};

// Placed far off view to show that rule all ignores position: slots 1 to 3 survive, while the
// forty carriers and the prop in slot 100 go and each carried block is freed.
TEST_F(RemoveCharacters, RuleAllLeavesThePlayerAndItsArms) {
    put(1, ActorKind::player, -5000);
    put(2, ActorKind::arm, -5000);
    put(3, ActorKind::arm, -5000);
    for (std::int16_t s = 4; s < 44; ++s) put(s, ActorKind::grunt, 1500, 400, s);
    put(100, ActorKind::prop);
    remove(RemoveRule::all);
    EXPECT_EQ(used_slots(), (std::vector<int>{1, 2, 3}));
    for (std::int16_t s = 4; s < 44; ++s) EXPECT_EQ(blocks[s].type, BlockType::free) << s;
    EXPECT_EQ(blocks[44].type, BlockType::solid);
    EXPECT_EQ(characters[4].x, 1500.0);  // the rest of the record stays
}

// Here the survivors are slots 1 to 6 (player, two arms, prop, scene panel, overlay); the grunt,
// banner, stage boss and the arm in slot 10 go, and the grunt's block is freed.
TEST_F(RemoveCharacters, RuleTwoKeepsTheSceneActors) {
    put(1, ActorKind::player);
    put(2, ActorKind::arm);
    put(3, ActorKind::arm);
    put(4, ActorKind::prop);
    put(5, ActorKind::scene_panel);
    put(6, ActorKind::panel_overlay);
    put(7, ActorKind::grunt, 1500, 400, 9);
    put(8, ActorKind::banner);
    put(9, ActorKind::stage_boss);
    put(10, ActorKind::arm);  // an arm kind outside 2..3 goes too
    remove(RemoveRule::all_but_scene_actors);
    EXPECT_EQ(used_slots(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(blocks[9].type, BlockType::free);
}

// With the 50-pixel margin the limits are x 950 to 2009 and y 50 to 689; only positions strictly
// beyond them count as off view.
TEST_F(RemoveCharacters, OffViewMeansStrictlyMoreThanFiftyPixelsOutside) {
    put(2, ActorKind::arm, 949.5);       // 50.5 left: removed, arms are not protected
    put(4, ActorKind::grunt, 950);       // exactly 50 left: stays
    put(5, ActorKind::grunt, 2009);      // exactly 50 right: stays
    put(6, ActorKind::grunt, 2009.5);    // removed
    put(7, ActorKind::grunt, 1500, 40);  // feet 60 above the top: removed
    put(8, ActorKind::grunt, 1500, 50);  // exactly 50 above: stays
    put(9, ActorKind::grunt, 1500, 689);  // exactly 50 below: stays
    put(10, ActorKind::grunt, 1500, 690);  // removed
    // Single precision: a hair inside the margin rounds onto it and stays.
    put(11, ActorKind::grunt, 950.0 - 1e-9);
    // The player in slot 1 stays although it lies far off view.
    put(1, ActorKind::player, -9000);
    remove(RemoveRule::off_view);
    EXPECT_EQ(used_slots(), (std::vector<int>{1, 4, 5, 8, 9, 11}));
}

// Only x below 950 counts here; far right and far above both stay, and the arm in slot 3 is
// removed.
TEST_F(RemoveCharacters, LeftOfViewLooksOnlyAtTheLeftEdge) {
    put(3, ActorKind::arm, 949);
    put(4, ActorKind::grunt, 950);
    put(5, ActorKind::grunt, 9000);
    put(6, ActorKind::grunt, 1500, -9000);
    remove(RemoveRule::left_of_view);
    EXPECT_EQ(used_slots(), (std::vector<int>{4, 5, 6}));
}

// The grunts rule removes every grunt wherever it is but frees no block; grunts_off_view removes
// only the off-view grunt and frees its block 8; the pacer stays under both.
TEST_F(RemoveCharacters, GruntRulesDifferInTheBlocksTheyFree) {
    put(4, ActorKind::grunt, 1500, 400, 7);
    put(5, ActorKind::grunt, -9000, 400, 8);
    put(6, ActorKind::pacer, -9000, 400, 9);
    remove(RemoveRule::grunts);
    EXPECT_EQ(used_slots(), (std::vector<int>{6}));
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    EXPECT_EQ(blocks[8].type, BlockType::solid);

    put(4, ActorKind::grunt, 1500, 400, 7);
    put(5, ActorKind::grunt, -9000, 400, 8);
    remove(RemoveRule::grunts_off_view);
    EXPECT_EQ(used_slots(), (std::vector<int>{4, 6}));
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    EXPECT_EQ(blocks[8].type, BlockType::free);
    EXPECT_EQ(blocks[9].type, BlockType::solid);
}

TEST_F(RemoveCharacters, ARemovedCarrierFreesItsBlockWhoeverHoldsItNow) {
    put(4, ActorKind::grunt, 1500, 400, 7);
    // Freeing goes by the removed actor's carried_block, not by the block's own carrier field.
    blocks[7].carrier = 0;
    remove(RemoveRule::all);
    EXPECT_EQ(blocks[7].type, BlockType::free);
}

TEST_F(RemoveCharacters, FreeSlotsDoNotFreeTheBlocksOfTheirEarlierLife) {
    // Slot 4 once carried block 7; block 7 now belongs to the grunt in 5.
    put(4, ActorKind::free, -9000, 400, 7);
    put(5, ActorKind::grunt, 1500, 400, 7);
    remove(RemoveRule::off_view);
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    remove(RemoveRule::left_of_view);
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    // With slot 5's block cleared, removing the grunt under rule two leaves block 7 solid too, and
    // both slots end empty.
    characters[5].carried_block = 0;
    remove(RemoveRule::all_but_scene_actors);
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    EXPECT_EQ(used_slots(), (std::vector<int>{}));
}

TEST_F(RemoveCharacters, OtherRuleValuesRemoveNothing) {
    put(4, ActorKind::grunt, -9000, 400, 7);
    // Rule values are matched exactly, so these five remove nothing and raise no error box.
    for (const float rule : {0.0f, 7.0f, -1.0f, 1.5f, 6.0001f}) remove(rule);
    EXPECT_EQ(used_slots(), (std::vector<int>{4}));
    EXPECT_EQ(blocks[7].type, BlockType::solid);
    EXPECT_TRUE(headless_error_boxes().empty());
}

TEST_F(RemoveCharacters, ABlockNumberOutsideThePoolIsErrorNine) {
    // Block 101 lies past the pool of 100, so freeing it raises one error box titled with error 9,
    // and block 100 is left solid.
    put(4, ActorKind::grunt, 1500, 400, 101);
    remove(RemoveRule::all);
    ASSERT_EQ(headless_error_boxes().size(), 1u);
    EXPECT_EQ(headless_error_boxes()[0].title, "Unhandled Error #9");
    EXPECT_EQ(blocks[100].type, BlockType::solid);
}

// A kill sends each shot to animation 6 whatever its anim_death holds (8 and 7 here) and restarts
// it at frame 1; it skips a shot whose anim already equals anim_death, and sends the grunt to its
// anim_death 5.
TEST_F(RemoveCharacters, KillSendsTheKindIntoItsDeathAnimation) {
    Actor& shot = put(4, ActorKind::shot);
    shot.anim = 2;
    shot.anim_death = 8;
    Actor& restarted = put(5, ActorKind::shot);
    restarted.anim = 6;
    restarted.anim_death = 7;
    restarted.frame = 4;
    Actor& dying = put(6, ActorKind::shot, 1500, 400, 11);
    dying.anim = 8;
    dying.anim_death = 8;
    dying.frame = 3;
    Actor& last = put(100, ActorKind::shot);
    last.anim = 2;
    Actor& arm_slot = put(3, ActorKind::shot);
    arm_slot.anim = 2;
    Actor& carrier = put(7, ActorKind::grunt, 1500, 400, 12);
    carrier.anim = 1;
    carrier.anim_death = 5;

    kill_characters_of_kind(ActorKind::shot);
    EXPECT_EQ(shot.anim, 6);
    EXPECT_EQ(shot.frame, 1);
    EXPECT_EQ(restarted.anim, 6);
    EXPECT_EQ(restarted.frame, 1);
    EXPECT_EQ(dying.frame, 3);  // already dying: untouched, block kept
    EXPECT_EQ(blocks[11].type, BlockType::solid);
    EXPECT_EQ(last.anim, 2);  // slot 100 is not visited
    // Slot 3 is outside the visited range too, like slot 100.
    EXPECT_EQ(arm_slot.anim, 2);
    EXPECT_EQ(carrier.anim, 1);
    for (const Actor* a : {&shot, &restarted, &dying}) EXPECT_EQ(a->kind, ActorKind::shot);  // not removed

    kill_characters_of_kind(ActorKind::grunt);
    EXPECT_EQ(carrier.anim, 5);
    // Killing the grunt also frees the block it carried.
    EXPECT_EQ(blocks[12].type, BlockType::free);
}

// Results are slot numbers as floats, 0 when nothing matches; the lowest slot wins, so slot 5
// beats 12, and kind 10.5 matches nothing.
TEST_F(RemoveCharacters, FindPassesOverHiddenPropsAndReturnsTheFirstSlot) {
    EXPECT_EQ(find_character_of_kind(10.0f), 0.0f);
    put(12, ActorKind::scene_panel);
    put(5, ActorKind::scene_panel);
    EXPECT_EQ(find_character_of_kind(10.0f), 5.0f);
    EXPECT_EQ(find_character_of_kind(10.5f), 0.0f);

    // Props showing animation 9 are passed over; the prop in slot 20, showing animation 3, is
    // found.
    put(7, ActorKind::prop).anim = 9;
    put(8, ActorKind::prop).anim = 9;
    EXPECT_EQ(find_character_of_kind(7.0f), 0.0f);
    put(20, ActorKind::prop).anim = 3;
    EXPECT_EQ(find_character_of_kind(7.0f), 20.0f);

    EXPECT_EQ(find_character_of_kind(0.0f), 1.0f);  // free slots match kind 0
}

}  // namespace
