// The "+item+" lists in 200-character fields.
#include "actors/plus_list.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt_number.h"

namespace {

// Drops the trailing spaces that pad the 200-character field, so only the written text is
// compared.
std::string trimmed(const FixedText<200>& field) { return rt_str_rtrim(fixed_text_view(field)); }

}  // namespace

// The item is wrapped in plus signs in place, the caller's string included, and added only if that
// wrapped form is not already in the field: "+2+" is found in "+1+2+", so 0 is returned and
// nothing changes.
TEST(PlusList, AddsItemsOnceAfterTheLastNonSpace) {
    struct Case {
        const char* list;
        const char* item;
        float added;
        const char* after;
    };
    const Case cases[] = {
        {"+1+2+", "5", 1, "+1+2++5+"},
        {"+1+2+", "1", 0, "+1+2+"},
        {"+1+2+", "2", 0, "+1+2+"},
        {"+11++21+", "1", 1, "+11++21++1+"},  // a plain substring search
        {"", "a1", 1, "+a1+"},
        {"+1+2++a1+", "a1", 0, "+1+2++a1+"},
    };
    for (const Case& c : cases) {
        FixedText<200> list;
        set_fixed_text(list, c.list);
        std::string item = c.item;
        EXPECT_EQ(add_to_plus_list(list, item), c.added) << c.list << " " << c.item;
        EXPECT_EQ(trimmed(list), c.after) << c.list << " " << c.item;
        EXPECT_EQ(item, std::string("+") + c.item + "+");
    }
}

TEST(PlusList, LiteralItemsAndTheFieldLength) {
    FixedText<200> list;
    set_fixed_text(list, "+1+2+");
    EXPECT_EQ(add_to_plus_list(list, "a2"), 1.0f);
    // The write keeps the field at 200 characters: 9 written plus 191 spaces of padding.
    EXPECT_EQ(fixed_text_view(list), "+1+2++a2+" + std::string(191, ' '));
}

TEST(PlusList, AnItemThatDoesNotFitWholeIsNotAdded) {
    FixedText<200> list;
    set_fixed_text(list, std::string(196, '9'));
    // 196 characters plus the 4 of "+25+" make 200; one more and the item is dropped whole rather
    // than cut.
    EXPECT_EQ(add_to_plus_list(list, "25"), 1.0f);  // 200 exactly
    EXPECT_EQ(trimmed(list), std::string(196, '9') + "+25+");
    set_fixed_text(list, std::string(197, '9'));
    EXPECT_EQ(add_to_plus_list(list, "25"), 0.0f);
    EXPECT_EQ(trimmed(list), std::string(197, '9'));
    // A field nothing has written holds zero bytes: nothing fits after them.
    FixedText<200> unwritten{};
    EXPECT_EQ(add_to_plus_list(unwritten, "a1"), 0.0f);
    EXPECT_EQ(fixed_text_view(unwritten), std::string(200, '\0'));
}
