/*
 * Synthesizes every sound effect and the looping songs sample by sample at sound_rate and writes
 * each one as Ogg into "dezuzirar". An effect's number picks its family through the range table
 * and gives a pitch step from the number alone. The family then sets the length and the waveform,
 * and all families share envelope and the final scaling and clamp. A song is a two-bar loop built
 * from one Song row. Both paths size their buffers with silence and hand the samples to save.
 */
#include "tools/data_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tools/data_art.h"
#include "tools/data_files.h"
#include "tools/data_ogg.h"

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

enum class Family : std::uint8_t { blip, chime, whoosh, thump, hit, voice, blast, chirp };

struct FamilyRange {
    int first;
    int last;
    Family family;
};

// By effect number; the runs follow the game's random sound groups.
constexpr std::array<FamilyRange, 11> families{{
    {1, 1, Family::blip},
    {2, 3, Family::chime},   // results, meeting
    {4, 6, Family::blip},
    {7, 7, Family::hit},     // a hit taken
    {8, 10, Family::blip},
    {11, 11, Family::chime}, // the stage banner
    {12, 13, Family::blip},
    {14, 34, Family::whoosh},
    {35, 38, Family::thump},
    {39, 47, Family::hit},
    {48, 56, Family::voice},
}};

// The table is searched first, then two fixed runs: 57 to 66 give blast and 67 to 83 give chirp.
// Any other number, including 0 or anything above 83, falls back to blip.
Family family_of(int n) {
    for (const FamilyRange& r : families) {
        if (n >= r.first && n <= r.last) return r.family;
    }
    if (n >= 57 && n <= 66) return Family::blast;
    if (n >= 67 && n <= 83) return Family::chirp;
    return Family::blip;
}

std::vector<float> silence(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * sound_rate), 0.0f); }

// Rises linearly over attack seconds, then decays exponentially while a linear fade forces it to 0
// at length. With length 0.1 and attack 0.005, t 0.05 gives exp(-1.8) * 0.5, about 0.08.
double envelope(double t, double length, double attack) {
    if (t < attack) return t / attack;
    return std::exp(-4.0 * (t - attack) / length) * (1.0 - t / length);
}

// Effect n: its family's sound, pitched by its place in the family.
std::vector<float> effect(int n) {
    const Family family = family_of(n);
    // Because 7 and 12 share no factor, twelve consecutive numbers take all twelve steps: n 1
    // gives 7/12, n 2 gives 2/12 and n 3 gives 9/12.
    const double step = (n * 7 % 12) / 12.0;  // spreads neighbours apart
    // Seeded with the effect number, so each effect draws its own noise.
    Dice dice(static_cast<std::uint32_t>(n));
    double length = 0.15;
    switch (family) {
    case Family::blip: length = 0.1; break;
    case Family::chime: length = 0.4; break;
    case Family::whoosh: length = 0.22; break;
    case Family::thump: length = 0.2; break;
    case Family::hit: length = 0.14; break;
    case Family::voice: length = 0.28; break;
    case Family::blast: length = 0.4; break;
    case Family::chirp: length = 0.2; break;
    }
    std::vector<float> out = silence(length);
    double phase = 0.0, low = 0.0, noise = 0.0;
    // Phase is accumulated per sample instead of computed from t, so pitch changes within a sound
    // keep the wave continuous.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sound_rate;
        const double u = t / length;
        const double white = dice.range(-1.0, 1.0);
        double v = 0.0;
        switch (family) {
        case Family::blip: {
            const double hz = 500.0 + 900.0 * step;
            phase += two_pi * hz / sound_rate;
            v = std::sin(phase) * envelope(t, length, 0.005);
            break;
        }
        case Family::chime: {
            const double hz = (u < 0.35 ? 660.0 : 990.0) * (1.0 + 0.25 * step);
            phase += two_pi * hz / sound_rate;
            // The pitch jumps up after 35% of the length, and fmod restarts the envelope every
            // 0.35 * length (0.14 s for 0.4 s), giving repeated strikes.
            v = (std::sin(phase) + 0.3 * std::sin(2.0 * phase)) * 0.7 * envelope(std::fmod(t, length * 0.35), length, 0.004);
            break;
        }
        case Family::whoosh: {
            const double cut = 0.02 + 0.25 * std::sin(std::numbers::pi * u) * (0.5 + step);
            // A one-pole low-pass of white noise whose cutoff rises and falls with sin(pi u),
            // scaled by the same hump so the sound starts and ends silent.
            low += cut * (white - low);
            v = low * 2.5 * std::sin(std::numbers::pi * u);
            break;
        }
        case Family::thump: {
            // The pitch slides down to half its start by the end.
            const double hz = (90.0 + 60.0 * step) * (1.0 - 0.5 * u);
            phase += two_pi * hz / sound_rate;
            v = (std::sin(phase) + 0.2 * white) * envelope(t, length, 0.003);
            break;
        }
        case Family::hit: {
            const double hz = 200.0 + 300.0 * step;
            phase += two_pi * hz / sound_rate;
            // Noise mixed with a square wave taken from the sign of the sine.
            v = (0.6 * white + 0.5 * (std::sin(phase) > 0 ? 1.0 : -1.0)) * envelope(t, length, 0.002);
            break;
        }
        case Family::voice: {
            const double hz = (160.0 + 120.0 * step) * (1.0 + 0.3 * std::sin(std::numbers::pi * u));
            phase += two_pi * hz / sound_rate;
            for (int h = 1; h <= 8; ++h) {
                // Each harmonic is weighted by a bell around 700 + 500 * step Hz, 400 Hz wide, and
                // then divided by its number.
                const double formant = std::exp(-std::pow((h * hz - 700.0 - 500.0 * step) / 400.0, 2.0));
                v += formant * std::sin(h * phase) / h;
            }
            v *= 1.2 * envelope(t, length, 0.02);
            break;
        }
        case Family::blast: {
            // Low-pass noise whose smoothing factor falls from 0.15 to 0.05, so the sound darkens
            // toward the end.
            noise += (0.05 + 0.1 * (1.0 - u)) * (white - noise);
            v = noise * 3.0 * envelope(t, length, 0.004);
            break;
        }
        case Family::chirp: {
            // Even numbers sweep up to double pitch and odd ones down to half; the extra phase
            // term adds a 30 Hz wobble.
            const double hz = (400.0 + 600.0 * step) * (1.0 + (n % 2 == 0 ? u : -0.5 * u));
            phase += two_pi * hz / sound_rate + 0.8 * std::sin(two_pi * 30.0 * t) * two_pi * 30.0 / sound_rate;
            v = std::sin(phase) * envelope(t, length, 0.01);
            break;
        }
        }
        // The 0.6 gain and the clamp keep every family's samples within -1 to 1.
        out[i] = static_cast<float>(std::clamp(v * 0.6, -1.0, 1.0));
    }
    return out;
}

struct Song {
    const char* file;
    double tempo;                // beats a minute
    std::array<int, 8> melody;   // semitones above the root, one an eighth
    std::array<int, 4> bass;     // one a half bar
    double root;                 // Hz
    double brightness;           // 0 soft .. 1 sharp
};

constexpr std::array<Song, 4> songs{{
    {"menu.ogg", 96.0, {0, 3, 7, 10, 12, 10, 7, 3}, {0, -4, -2, -5}, 220.0, 0.3},
    {"test.ogg", 144.0, {0, 0, 12, 0, 10, 0, 7, 5}, {0, 0, -2, -4}, 165.0, 0.9},
    {"test5.ogg", 84.0, {12, 7, 4, 7, 11, 7, 4, 7}, {0, -3, -5, -7}, 262.0, 0.1},
    {"ed.ogg", 72.0, {7, 4, 0, 4, 9, 5, 2, 5}, {0, -3, -7, -5}, 196.0, 0.2},
}};

double semitones(double root, int n) { return root * std::pow(2.0, n / 12.0); }

// One loop of two bars: a melody of eighths over a bass of halves.
std::vector<float> music(const Song& song) {
    // An eighth is half a beat, 30 / tempo seconds: at 96 it is 0.3125 s, a bar is 2.5 s and the
    // loop is 5 s.
    const double eighth = 30.0 / song.tempo;
    const double bar = 8.0 * eighth;
    std::vector<float> out = silence(2.0 * bar);
    double lead_phase = 0.0, bass_phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sound_rate;
        const int e = static_cast<int>(t / eighth);
        const double in_note = t - e * eighth;
        // The melody repeats each bar, and its second pass (e 8 to 15) is raised two semitones.
        const double lead_hz = semitones(song.root, song.melody[static_cast<std::size_t>(e % 8)] + (e >= 8 ? 2 : 0));
        // One bass note per four eighths, an octave below the root, four of them across the loop.
        const double bass_hz = semitones(song.root / 2.0, song.bass[static_cast<std::size_t>(e / 4 % 4)]);
        lead_phase += two_pi * lead_hz / sound_rate;
        bass_phase += two_pi * bass_hz / sound_rate;
        const double lead_wave = std::sin(lead_phase) + song.brightness * 0.4 * std::sin(3.0 * lead_phase);
        // Each note decays from its start and fades in over 1/400 s (2.5 ms), so note changes
        // don't click.
        const double lead = lead_wave * std::exp(-3.0 * in_note / eighth) * std::min(1.0, in_note * 400.0);
        const double bass = std::sin(bass_phase) * 0.8;
        // The peak stays under 1: 0.3 * (1 + 0.4 * brightness) + 0.25 * 0.8 is at most about 0.61.
        out[i] = static_cast<float>(0.3 * lead + 0.25 * bass);
    }
    return out;
}

void save(const std::filesystem::path& folder, const std::string& name, const std::vector<float>& samples) {
    write_file(folder / "dezuzirar" / name, encode_ogg(samples));
}

}  // namespace

void write_sounds(const std::filesystem::path& folder) {
    // Effects are named oto1.ogg through oto<effect_count>.ogg.
    for (int n = 1; n <= effect_count; ++n) save(folder, "oto" + std::to_string(n) + ".ogg", effect(n));
    for (const Song& song : songs) save(folder, song.file, music(song));
}
