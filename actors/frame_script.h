#pragma once
// The frame-script language: the one reader that the frame-script
// interpreter and the sprite drawer share.
//
// A frame script holds up to three blocks, each opened by a two-letter tag
// ("fd" header, "fc" commands, "fg" graphics) and closed by the first "fn"
// after that tag. Keys are a name followed directly by a number read with
// rt_val. The reading rules are odd on purpose and are kept exactly:
//   - a missing tag gives the stretch from the text's second character to its
//     first "fn", not an empty block; a tag without a later "fn" is empty;
//   - every "c" of the command block starts a command and every "g" of the
//     graphics block a part, wherever it stands (a hex digit c included);
//   - a key is the first occurrence of its name at or after its command's
//     "c" (part's "g"; anywhere in the header block), so a missing key falls
//     through to a later command or part;
//   - a key that does not occur at all reads the number at the block start
//     (from its second character for command keys);
//   - integer keys go to single precision, then to nearest with ties to even
//     into 16 bits; header "t", header "s" and graphics "s" stay doubles.
//
// The animation table keeps each text's parsed form beside it, made when the
// text is set, so the game reads every script once.
#include <cstdint>
#include <string_view>
#include <vector>

// Command codes of the command block; any other code is read and ignored.
struct FrameCommand {
    enum : std::int16_t {
        move = 1,
        hurt_box = 2,
        attack_box = 3,
        sound = 4,
        spawn = 80,
        carried_block = 81,
    };
};

// Commands with a code of this or more also read "z1".."z6".
inline constexpr std::int16_t frame_command_first_z_code = 80;

// The header block ("fd").
struct FrameHeader {
    double s = 0;        // state as read: applied (rounded) only when above 0
    double t = 0;        // frame duration in seconds
    std::int16_t a = 0;  // animation started on entering the frame; 0 none
    bool operator==(const FrameHeader&) const = default;
};

// One command of the command block: "c" with its code and argument keys.
// z1..z6 stay 0 for codes below 80, which do not read them.
struct FrameScriptCommand {
    std::int16_t code = 0;
    std::int16_t xa = 0, ya = 0, xb = 0, yb = 0;
    std::int16_t z1 = 0, z2 = 0, z3 = 0, z4 = 0, z5 = 0, z6 = 0;
    bool operator==(const FrameScriptCommand&) const = default;
};

// One sprite part of the graphics block: "g" with its sheet and keys.
// "a" is always read here; the drawer decides whether to use it.
struct FrameScriptPart {
    std::int16_t g = 0, i = 0, x = 0, y = 0, r = 0;
    double s = 0;
    std::int16_t a = 0, t = 0;
    bool operator==(const FrameScriptPart&) const = default;
};

struct ParsedFrameScript {
    FrameHeader header;
    std::vector<FrameScriptCommand> commands;  // in the order of the text
    std::vector<FrameScriptPart> parts;        // in the order of the text
    bool operator==(const ParsedFrameScript&) const = default;
};

// An empty text has no header values, no commands and no parts.
ParsedFrameScript parse_frame_script(std::string_view text);

// The block opened by `tag`: from right after the tag up to and including
// the first "fn" after it, by the missing-tag rule when the tag is absent.
std::string_view frame_script_block(std::string_view text, std::string_view tag);

// A value read for an integer key: to single precision, then to nearest
// with ties to even into 16 bits.
std::int16_t frame_script_int(double value);
