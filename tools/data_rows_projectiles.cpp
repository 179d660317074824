// The player's projectiles: a flight for every motion (each with an attack
// box round its middle), the impacts that end them, and the shots the arms
// fire from the first frame of their attacks.
#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "tools/data_anim_rows.h"
#include "tools/data_looks.h"
#include "tools/data_sheets.h"

namespace {

using P = LookPose;

constexpr std::int16_t set_arm = 2;
constexpr std::int16_t set_shot = 3;
constexpr std::int16_t shot_centred = 9;  // the orb's middle on the 16 x 16 box

// The offset that keeps a grown shot's middle where the natural size has
// it: the drawer scales a part's offset from the actor's feet (3 pixels
// below its position) together with the frame.
std::int16_t shot_y_grown(double grow) {
    const double half = look_of_sheet(sheet_of_set(set_shot))->frame_height / 2.0;
    return static_cast<std::int16_t>(std::lround(half + (shot_centred - half) / (1.0 + grow)));
}

// Attack boxes of the flights, round the drawn orb and the feet point.
constexpr const char* small_hit = "c3 xa-10 ya-18 xb10 yb2";
constexpr const char* shot_hit = "c3 xa-12 ya-20 xb12 yb4";
constexpr const char* large_hit = "c3 xa-18 ya-26 xb18 yb8";

// `count` frames of one pose, each turned `turn_step` degrees (clockwise)
// further than the one before, from `first_turn`.
std::vector<Frame> spin(std::int16_t pose, double seconds, int count, std::int16_t first_turn,
                        std::int16_t turn_step, double grow = 0.0) {
    std::vector<Frame> frames;
    for (int k = 0; k < count; ++k) {
        const auto turn = static_cast<std::int16_t>((first_turn + k * turn_step) % 360);
        frames.push_back({pose, seconds, 0, shot_y_grown(grow), "", turn, grow});
    }
    return frames;
}

// Two frames that swap size and strength, for shots that pulse.
std::vector<Frame> pulse(std::int16_t pose, double seconds, std::int16_t turn, double grow_a, double grow_b,
                         std::int16_t alpha_b) {
    return {{pose, seconds, 0, shot_y_grown(grow_a), "", turn, grow_a},
            {pose, seconds, 0, shot_y_grown(grow_b), "", turn, grow_b, alpha_b}};
}

AnimRow flight(std::int16_t anim, std::vector<Frame> frames, const char* hit) {
    return {set_shot, anim, 0, Rig::body, set_shot, std::move(frames), End::loop, 0, hit};
}

// Bursts that grow and fade out, the first frame with a sound; the last
// frame removes the projectile.
AnimRow burst(std::int16_t anim, std::int16_t pose, std::initializer_list<std::pair<double, std::int16_t>> steps,
              const char* sound) {
    std::vector<Frame> frames;
    for (const auto& [grow, alpha] : steps) {
        frames.push_back({pose, 0.03, 0, shot_y_grown(grow), frames.empty() ? sound : "", 0, grow, alpha});
    }
    return {set_shot, anim, 0, Rig::body, set_shot, std::move(frames), End::despawn};
}

// Flights by start animation. A catcher turns a caught projectile into an
// enemy shot of the next animation, so these stay odd (8, the spinning
// orb that enemies rain too, excepted).
void add_flight_rows(std::vector<AnimRow>& rows) {
    rows.push_back(flight(8, spin(P::stand, 0.04, 8, 0, 45), shot_hit));
    // A small dart for the straight, rising, diving and spread shots.
    rows.push_back(flight(1, pulse(P::stride_a, 0.05, 0, -0.3, -0.2, 200), small_hit));
    // A heavy ball for the arc and the lob, turning slowly.
    rows.push_back(flight(3, spin(P::breathe, 0.05, 12, 0, 30, 0.5), large_hit));
    // The rain's falling shot, tip down (impact 11).
    rows.push_back(flight(7, pulse(P::stride_b, 0.06, 90, 0.0, 0.15, 190), shot_hit));
    // The seeker of the homing and scatter shots (impact 11).
    rows.push_back(flight(13, spin(P::air, 0.03, 4, 0, 90), shot_hit));
    // The piercing shot: falls tip down (15), then rolls along the ground
    // in its impact animation (17), hitting all the way.
    rows.push_back(flight(15, pulse(P::action, 0.05, 90, 0.2, 0.3, 220), shot_hit));
    rows.push_back(flight(17, spin(P::action, 0.03, 8, 0, 45, 0.2), shot_hit));
    // The strong shot (power 2).
    rows.push_back(flight(19, spin(P::stand, 0.03, 8, 0, 45, 0.3), large_hit));
    // The boomerang flies in its own impact animation, spinning.
    rows.push_back(flight(21, spin(P::stride_a, 0.03, 9, 0, 40, 0.4), large_hit));
    // The drifting mine pulses.
    rows.push_back(flight(23, pulse(P::breathe, 0.15, 0, 0.1, 0.25, 150), shot_hit));
    // The rain's riser, tip up; it bursts into the plain impact above the
    // view.
    rows.push_back(flight(25, pulse(P::stand, 0.05, 270, 0.0, 0.2, 210), shot_hit));
}

// 5 ends every plain start animation, 11 the falling shot and the seeker.
void add_impact_rows(std::vector<AnimRow>& rows) {
    rows.push_back(burst(5, P::action, {{0.25, 230}, {0.6, 170}, {1.0, 110}, {1.5, 50}}, "c4 xa4 ya3 xb0 yb0"));
    rows.push_back(burst(11, P::breathe, {{0.1, 220}, {0.5, 140}, {0.9, 60}}, "c4 xa4 ya3 xb0 yb0"));
}

// What each arm attack fires in its first frame, 40 px ahead and 12 px
// up: start animation and motion, and how many (a spread fans out).
struct ArmFire {
    std::int16_t attack;
    std::int16_t shot_anim;
    std::int16_t motion;
    int shots;
};
constexpr ArmFire arm_fires[] = {
    {4, 1, 2, 1},     // straight_20
    {6, 3, 3, 1},     // arc
    {8, 1, 4, 1},     // straight_25
    {10, 13, 5, 1},   // homing
    {14, 1, 6, 1},    // rise
    {16, 1, 7, 1},    // dive
    {18, 15, 8, 1},   // piercing
    {24, 19, 16, 1},  // straight_30
    {26, 23, 10, 1},  // drift
    {28, 13, 11, 1},  // scatter_homing
    {32, 25, 12, 1},  // rain (its fall shots are motion 13)
    {34, 3, 14, 1},   // random_lob
    {36, 21, 9, 1},   // boomerang
    {40, 1, 15, 3},   // spread
};

std::string fire_commands(const ArmFire& f) {
    std::string text = "c4 xa3 ya1 xb0 yb0";
    for (int k = 0; k < f.shots; ++k) {
        text += " c80 xa30 ya0 xb50 yb-12 z1 3 z2 " + std::to_string(f.shot_anim) + " z3 " + std::to_string(f.motion) +
                " z4 0 z5 0 z6 0";
    }
    return text;
}

// Frame texts outlive the rows that point at them.
const char* keep(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

AnimRow& arm_row(std::vector<AnimRow>& rows, std::int16_t anim) {
    for (AnimRow& row : rows) {
        if (row.set == set_arm && row.anim == anim && !row.frames.empty()) return row;
    }
    throw std::runtime_error("arm animation missing for its shot: set 2 anim " + std::to_string(anim));
}

// The arms' own rows come first; their attacks gain the shot after what
// their first frame already does.
void add_arm_fire(std::vector<AnimRow>& rows) {
    for (const ArmFire& f : arm_fires) {
        Frame& first = arm_row(rows, f.attack).frames.front();
        first.commands = keep(std::string(first.commands) + " " + fire_commands(f));
    }
    // The boomerang arm's recall holds out its hand until the boomerang is
    // back, when the arm behaviour starts the holding animation again.
    AnimRow& recall = arm_row(rows, 38);
    recall.end = End::loop;
    recall.link = 0;
}

}  // namespace

void add_projectile_rows(std::vector<AnimRow>& rows) {
    add_flight_rows(rows);
    add_impact_rows(rows);
    add_arm_fire(rows);
}
