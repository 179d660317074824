#pragma once
// The motion rules of enemy shots, one per ShotVariant. Each sets the
// step's forward speed (along the facing) and vertical speed (positive
// downward), in pixels per second, and may do more to the shot.
#include "actors/actor.h"

struct ShotSpeeds {
    float forward;
    float vertical;
};

// gone: the shot was removed and gets nothing more this step, not even
// its velocity.
enum class ShotFate { flies, gone };

using ShotRule = ShotFate (*)(Actor& shot, ShotSpeeds& speeds);

// enemy_shot_rules.cpp: the fixed and the once-chosen speeds.
ShotFate shot_straight(Actor& shot, ShotSpeeds& speeds);         // 1
ShotFate shot_falling_toward(Actor& shot, ShotSpeeds& speeds);   // 2
ShotFate shot_diagonal(Actor& shot, ShotSpeeds& speeds);         // 3
ShotFate shot_sinking(Actor& shot, ShotSpeeds& speeds);          // 4
ShotFate shot_random_diagonal(Actor& shot, ShotSpeeds& speeds);  // 5
ShotFate shot_rising(Actor& shot, ShotSpeeds& speeds);           // 7
ShotFate shot_rising_back(Actor& shot, ShotSpeeds& speeds);      // 8
ShotFate shot_fast(Actor& shot, ShotSpeeds& speeds);             // 9
ShotFate shot_falling(Actor& shot, ShotSpeeds& speeds);          // 15
ShotFate shot_falling_scatter(Actor& shot, ShotSpeeds& speeds);  // 17
ShotFate shot_falling_forward(Actor& shot, ShotSpeeds& speeds);  // 18

// enemy_shot_aim.cpp: shots aimed at a point above the player.
ShotFate shot_aimed_slow(Actor& shot, ShotSpeeds& speeds);  // 6
ShotFate shot_aimed(Actor& shot, ShotSpeeds& speeds);       // 14

// enemy_shot_special.cpp: orbit, drift, rain riser, lob.
ShotFate shot_orbit(Actor& shot, ShotSpeeds& speeds);       // 11
ShotFate shot_drift(Actor& shot, ShotSpeeds& speeds);       // 12
ShotFate shot_rain_riser(Actor& shot, ShotSpeeds& speeds);  // 13
ShotFate shot_lob(Actor& shot, ShotSpeeds& speeds);         // 16
