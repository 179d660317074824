#include "render/kana.h"

#include <array>
#include <cstdint>

namespace {

struct Syllable {
    std::string_view key;
    char32_t hiragana;
};

// The lower-case keys; each upper-case key names the katakana 0x60 above.
constexpr std::array<Syllable, 82> syllables{{
    {"a", 0x3042},    {"i", 0x3044},   {"u", 0x3046},    {"e", 0x3048},   {"o", 0x304A},
    {"la", 0x3041},   {"li", 0x3043},  {"lu", 0x3045},   {"le", 0x3047},  {"lo", 0x3049},
    {"ka", 0x304B},   {"ki", 0x304D},  {"ku", 0x304F},   {"ke", 0x3051},  {"ko", 0x3053},
    {"ga", 0x304C},   {"gi", 0x304E},  {"gu", 0x3050},   {"ge", 0x3052},  {"go", 0x3054},
    {"sa", 0x3055},   {"shi", 0x3057}, {"su", 0x3059},   {"se", 0x305B},  {"so", 0x305D},
    {"za", 0x3056},   {"ji", 0x3058},  {"zu", 0x305A},   {"ze", 0x305C},  {"zo", 0x305E},
    {"ta", 0x305F},   {"chi", 0x3061}, {"ltsu", 0x3063}, {"tsu", 0x3064}, {"te", 0x3066},
    {"to", 0x3068},   {"da", 0x3060},  {"di", 0x3062},   {"du", 0x3065},  {"de", 0x3067},
    {"do", 0x3069},   {"na", 0x306A},  {"ni", 0x306B},   {"nu", 0x306C},  {"ne", 0x306D},
    {"no", 0x306E},   {"ha", 0x306F},  {"hi", 0x3072},   {"fu", 0x3075},  {"he", 0x3078},
    {"ho", 0x307B},   {"ba", 0x3070},  {"bi", 0x3073},   {"bu", 0x3076},  {"be", 0x3079},
    {"bo", 0x307C},   {"pa", 0x3071},  {"pi", 0x3074},   {"pu", 0x3077},  {"pe", 0x307A},
    {"po", 0x307D},   {"ma", 0x307E},  {"mi", 0x307F},   {"mu", 0x3080},  {"me", 0x3081},
    {"mo", 0x3082},   {"ya", 0x3084},  {"yu", 0x3086},   {"yo", 0x3088},  {"lya", 0x3083},
    {"lyu", 0x3085},  {"lyo", 0x3087}, {"ra", 0x3089},   {"ri", 0x308A},  {"ru", 0x308B},
    {"re", 0x308C},   {"ro", 0x308D},  {"wa", 0x308F},   {"wi", 0x3090},  {"we", 0x3091},
    {"wo", 0x3092},   {"n", 0x3093},
}};
constexpr char32_t katakana_offset = 0x60;
constexpr std::string_view prolonged_key = "-";
constexpr char32_t prolonged_mark = 0x30FC;

// Every kana lies in U+3041..U+30FC: the lead byte E3 and two more.
constexpr char kana_lead = '\xE3';

struct KanaCode {
    char second = 0;
    char third = 0;
};

constexpr KanaCode code_of(char32_t cp) {
    return {static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
}

bool equals_upper(std::string_view item, std::string_view lower_key) {
    if (item.size() != lower_key.size()) return false;
    for (std::size_t i = 0; i < item.size(); ++i) {
        if (item[i] != lower_key[i] - 'a' + 'A') return false;
    }
    return true;
}

// The code of a key, or false when the item is none of the 165 keys.
bool find_code(std::string_view item, KanaCode& code) {
    if (item == prolonged_key) {
        code = code_of(prolonged_mark);
        return true;
    }
    for (const Syllable& s : syllables) {
        if (item == s.key) {
            code = code_of(s.hiragana);
            return true;
        }
        if (equals_upper(item, s.key)) {
            code = code_of(s.hiragana + katakana_offset);
            return true;
        }
    }
    return false;
}

// The 1-based position of the first comma at or after `start`; 0 when there
// is none or `start` lies beyond the end.
std::size_t comma_from(const std::string& text, std::size_t start) {
    if (start < 1 || start > text.size()) return 0;
    const std::size_t at = text.find(',', start - 1);
    return at == std::string::npos ? 0 : at + 1;
}

}  // namespace

std::string romaji_to_kana(std::string_view list) {
    std::string work(list);
    if (work.empty() || work.front() != ',') work.insert(work.begin(), ',');
    if (work.back() != ',') work.push_back(',');

    // Items run from just after one comma to the next. A single comma is
    // read as two empty items: the search past its end gives 0 and starts
    // over at position 1.
    std::string result;
    KanaCode code;
    std::size_t p = 1;
    for (;;) {
        const std::size_t a = comma_from(work, p) + 1;
        const std::size_t b = comma_from(work, a);
        p = a;
        const std::string_view item =
            b > a ? std::string_view(work).substr(a - 1, b - a) : std::string_view();
        find_code(item, code);  // an unknown item keeps the last code
        result += kana_lead;
        result += code.second;
        result += code.third;
        if (b == work.size()) break;
    }
    return result;
}
