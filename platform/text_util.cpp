// Byte-string helpers of the game: upper case, search, right trim.
#include "rt_number.h"

// Only the bytes a..z change; every other byte, including bytes above 127, is copied unchanged.
std::string rt_str_ucase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Positions are 1-based. A start below 1 reports an illegal function call, and a start past the
// end answers 0. "abcabc" searched for "c" from 4 gives 6, and an empty `what` answers `start`
// itself.
std::int64_t rt_str_instr(std::string_view text, std::string_view what, std::int64_t start, rt_where where) {
    if (start < 1) {
        rt_error(rt_err_illegal_function_call, where);
        return 0;
    }
    const auto size = static_cast<std::int64_t>(text.size());
    if (start > size) return 0;
    std::size_t found = text.find(what, static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::string rt_str_rtrim(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    return std::string(s.substr(0, end));
}
