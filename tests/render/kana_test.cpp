// Romaji syllable lists to UTF-8 kana.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "render/kana.h"

namespace {

// Every key in the order of the table, and the kana each must give, typed
// as kana rather than code points so that a slip in the table shows.
constexpr const char* lower_keys =
    "a,i,u,e,o,la,li,lu,le,lo,ka,ki,ku,ke,ko,ga,gi,gu,ge,go,sa,shi,su,se,so,za,ji,zu,ze,zo,"
    "ta,chi,ltsu,tsu,te,to,da,di,du,de,do,na,ni,nu,ne,no,ha,hi,fu,he,ho,ba,bi,bu,be,bo,"
    "pa,pi,pu,pe,po,ma,mi,mu,me,mo,ya,yu,yo,lya,lyu,lyo,ra,ri,ru,re,ro,wa,wi,we,wo,n";
constexpr const char* hiragana =
    "あいうえおぁぃぅぇぉかきくけこがぎぐげごさしすせそざじずぜぞ"
    "たちっつてとだぢづでどなにぬねのはひふへほばびぶべぼ"
    "ぱぴぷぺぽまみむめもやゆよゃゅょらりるれろわゐゑをん";
constexpr const char* katakana =
    "アイウエオァィゥェォカキクケコガギグゲゴサシスセソザジズゼゾ"
    "タチッツテトダヂヅデドナニヌネノハヒフヘホバビブベボ"
    "パピプペポマミムメモヤユヨャュョラリルレロワヰヱヲン";

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST(RomajiToKana, EveryKeyGivesItsOwnKana) {
    EXPECT_EQ(romaji_to_kana(lower_keys), hiragana);
    EXPECT_EQ(romaji_to_kana(upper(lower_keys)), katakana);
    EXPECT_EQ(romaji_to_kana("-"), "ー");

    // 165 keys, 165 different kana, each E3 and two bytes.
    std::set<std::string> seen;
    const std::string all = romaji_to_kana(std::string(lower_keys) + "," + upper(lower_keys) + ",-");
    ASSERT_EQ(all.size(), 165u * 3);
    for (std::size_t i = 0; i < all.size(); i += 3) {
        EXPECT_EQ(all[i], '\xE3');
        seen.insert(all.substr(i, 3));
    }
    EXPECT_EQ(seen.size(), 165u);
}

struct KanaCase {
    const char* list;
    std::string kana;
};

class RomajiToKanaCases : public testing::TestWithParam<KanaCase> {};

TEST_P(RomajiToKanaCases, GiveTheBytesOfTheTable) { EXPECT_EQ(romaji_to_kana(GetParam().list), GetParam().kana); }

const std::string unmatched("\xE3\x00\x00", 3);

INSTANTIATE_TEST_SUITE_P(
    Lists, RomajiToKanaCases,
    testing::Values(KanaCase{"ka", "\xE3\x81\x8B"}, KanaCase{"KA", "\xE3\x82\xAB"}, KanaCase{"-", "\xE3\x83\xBC"},
                    KanaCase{"ltsu", "\xE3\x81\xA3"}, KanaCase{",ka", "か"}, KanaCase{"ka,", "か"},
                    KanaCase{",ka,", "か"},
                    // the title labels, upper-cased by their caller, and one mixed by case
                    KanaCase{"GE,-,MU,SU,TA,-,TO", "ゲームスタート"}, KanaCase{"GI,LYA,RA,RI,-", "ギャラリー"},
                    KanaCase{"BE,RU,TO,RU,no,he,ya", "ベルトルのへや"},
                    KanaCase{"ge,-,mu,su,ta,-,to", "げーむすたーと"},
                    // an item that is no key repeats the kana before it
                    KanaCase{"a,,i", "ああい"}, KanaCase{"ka,Ka,ki", "かかき"}, KanaCase{"ka, ki", "かか"},
                    KanaCase{"xyz,ka", unmatched + "か"}, KanaCase{"", unmatched + unmatched},
                    KanaCase{",", unmatched + unmatched}, KanaCase{",,", unmatched}));

TEST(RomajiToKana, LeavesTheCallersTextAlone) {
    const std::string list = "ka,ki";
    EXPECT_EQ(romaji_to_kana(list), "かき");
    EXPECT_EQ(list, "ka,ki");
}

}  // namespace
