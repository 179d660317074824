#pragma once
// The animation table of the stand-in set: one row per sprite set and
// animation, saying which state its frames enter, what they draw, their
// poses, times and commands, and how the animation ends.
#include <cstdint>
#include <vector>

// What each frame draws.
enum class Rig : std::uint8_t {
    body,    // the sheet's pose at the frame's offset
    player,  // the far arm, the body, the near arm (arms hang at the shoulders)
    arm,     // an arm frame, its shoulder at the attachment point
};

// How an animation ends. Every animation that can be started ends in one
// of these, so no actor ever runs on into empty frames.
enum class End : std::uint8_t {
    loop,     // a link back to its own frame 1
    link,     // a link to another animation
    hold,     // the last frame lasts hold_seconds
    despawn,  // a frame that removes the actor
};

inline constexpr double hold_seconds = 5000.0;  // the title intro ends on such a frame

struct Frame {
    std::int16_t pose;  // frame of the sheet
    double seconds;
    std::int16_t x = 0;  // extra offset of the drawing
    std::int16_t y = 0;
    const char* commands = "";  // this frame's own commands, after the row's
    // The drawing turned (degrees, clockwise), grown by an extra scale and
    // faded (alpha 1..255; 0 keeps the sheet's own): see SpritePart.
    std::int16_t turn = 0;
    double grow = 0.0;
    std::int16_t alpha = 0;
};

struct AnimRow {
    std::int16_t set;
    std::int16_t anim;
    std::int16_t state;  // header "s" of the drawn frames; 0 keeps the state
    Rig rig;
    std::int16_t sheet;
    std::vector<Frame> frames;
    End end;
    std::int16_t link = 0;      // End::link: the animation that follows
    const char* commands = "";  // commands of every drawn frame (hurt boxes...)
};

std::vector<AnimRow> anim_rows();

// tools/data_rows_stage_cast.cpp: grunts, stage objects, bosses, hover
// attackers, position reactors, enemy shots, debris, burst, walkers, and
// the arm attacks whose frames the arm behaviour reads.
void add_stage_cast_rows(std::vector<AnimRow>& rows);

// The player's projectiles (set 3) and the shots the arms fire (their
// attack animations of set 2, which add_projectile_rows expects to find).
void add_projectile_rows(std::vector<AnimRow>& rows);

// Sets 11-18 and 21: dodgers, sine flyers, swoopers, standing, closing
// and combo attackers, pacers, waking walkers, evaders.
void add_fighter_rows(std::vector<AnimRow>& rows);

// Sets 19 and 22..27: waypoint flyer and attacker, projectile catcher,
// timed attacker, block patrollers, band attacker; the shots of set 3 that
// caught projectiles become.
void add_late_enemy_rows(std::vector<AnimRow>& rows);

// The menu scenes' own rows (data_rows_menus.cpp).
void add_menus_rows(std::vector<AnimRow>& rows);

// The scenes after the stage: stage clear, game over, gallery
// (data_rows_progress.cpp).
void add_progress_rows(std::vector<AnimRow>& rows);
