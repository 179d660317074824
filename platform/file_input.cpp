// Sequential text input: the field rules of the game's data files.
#include "file_table.h"
#include "rt_number.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool ends_unquoted(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Consumes one comma or one line end (CR, LF, CR LF or LF CR) at `next`.
void consume_terminator(OpenFile& f) {
    if (f.next >= f.end) return;
    const char c = f.text[f.next];
    if (c == ',') {
        ++f.next;
        return;
    }
    const char pair = c == '\r' ? '\n' : '\r';
    ++f.next;
    if (f.next < f.end && f.text[f.next] == pair) ++f.next;
}

// The next field as a view into the file text; false when only blanks are
// left before a field begins.
bool next_field(OpenFile& f, std::string_view& field) {
    const char* text = f.text.data();
    while (f.next < f.end && is_blank(text[f.next])) ++f.next;
    if (f.next >= f.end) return false;
    if (text[f.next] == '"') {
        const std::size_t start = f.next + 1;
        std::size_t close = start;
        while (close < f.end && text[close] != '"') ++close;
        field = std::string_view(text + start, close - start);
        f.next = close < f.end ? close + 1 : f.end;
        // Whatever follows the closing quote belongs to no field.
        while (f.next < f.end && !ends_unquoted(text[f.next])) ++f.next;
    } else {
        const std::size_t start = f.next;
        while (f.next < f.end && !ends_unquoted(text[f.next])) ++f.next;
        std::size_t stop = f.next;
        while (stop > start && is_blank(text[stop - 1])) --stop;
        field = std::string_view(text + start, stop - start);
    }
    consume_terminator(f);
    return true;
}

}  // namespace

bool rt_file_input_string(std::int32_t file, std::string& field, rt_where where) {
    OpenFile* f = file_checked(file, RtOpenMode::input, where);
    if (f == nullptr) return false;
    std::string_view read;
    if (!next_field(*f, read)) {
        field.clear();
        rt_error_naming(rt_err_input_past_end, file_subject(file), where);
        return false;
    }
    field.assign(read);
    return true;
}

bool rt_file_input_number(std::int32_t file, std::int16_t& value, rt_where where) {
    OpenFile* f = file_checked(file, RtOpenMode::input, where);
    if (f == nullptr) return false;
    std::string_view read;
    if (!next_field(*f, read)) {
        value = 0;
        rt_error_naming(rt_err_input_past_end, file_subject(file), where);
        return false;
    }
    const double rounded = rt_round(rt_val(read));
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        rt_error_naming(rt_err_overflow, file_subject(file), where);
        return false;
    }
    value = static_cast<std::int16_t>(rounded);
    return true;
}
