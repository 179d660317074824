// The parsed form of every frame script met so far, keyed by its text.
// Keying by content (not by where the text lives) keeps the result equal to
// a fresh parse even if a text is replaced, and lets identical frames share
// one entry. Hashing a whole script on every lookup costs more than the rest
// of a box walk, so a small table in front remembers, by the text's address,
// which entry it matched last; a hit still compares the bytes.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "actors/frame_script.h"

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

using ScriptCache = std::unordered_map<std::string, ParsedFrameScript, TextHash, std::equal_to<>>;

struct RecentLookup {
    const char* where = nullptr;
    const std::string* text = nullptr;  // the cache's own key: stable
    const ParsedFrameScript* parsed = nullptr;
};

constexpr int recent_bits = 12;

struct FrameScriptCache {
    ScriptCache by_text;
    std::array<RecentLookup, std::size_t{1} << recent_bits> recent{};
};

FrameScriptCache& cache() {
    static FrameScriptCache c;
    return c;
}

std::size_t recent_slot(const char* where) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(where));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - recent_bits));
}

const ParsedFrameScript& find_or_parse(ScriptCache& by_text, std::string_view text,
                                       const std::string*& key) {
    auto it = by_text.find(text);
    if (it == by_text.end()) {
        ParsedFrameScript parsed;
        parse_frame_script(text, parsed);
        it = by_text.emplace(std::string(text), std::move(parsed)).first;
    }
    key = &it->first;
    return it->second;
}

}  // namespace

const ParsedFrameScript& frame_script(std::string_view text) {
    static const ParsedFrameScript empty_script;
    if (text.empty()) return empty_script;
    FrameScriptCache& c = cache();
    RecentLookup& r = c.recent[recent_slot(text.data())];
    if (r.where == text.data() && r.text->size() == text.size() &&
        std::memcmp(r.text->data(), text.data(), text.size()) == 0) {
        return *r.parsed;
    }
    const std::string* key = nullptr;
    const ParsedFrameScript& parsed = find_or_parse(c.by_text, text, key);
    r = {text.data(), key, &parsed};
    return parsed;
}

void frame_script_cache_reset() {
    FrameScriptCache& c = cache();
    c.recent.fill(RecentLookup{});
    c.by_text.clear();
}
