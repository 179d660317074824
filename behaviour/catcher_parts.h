#pragma once
// The pieces the projectile catcher's variants share: its phases (its
// animations are in actors/anim_numbers.h), the relocation flight and the choice of attack 2.
#include <cstdint>

#include "actors/actor.h"
#include "actors/anim_numbers.h"

struct CatcherPhase {
    enum : std::int16_t {
        watching = 0,
        closing_in = 1,
        double_attack = 2,  // wind-up and attack 2 (the fighters: one attack 2)
        attack_3 = 3,
        flight = 4,
        catch_stance = 5,
    };
};

// Where a flight goes across: the far side of the view (the watcher), or a
// random place in it (the second fighter).
enum class FlightAim { far_side, anywhere };

// One step of the relocation flight, toward a target chosen on its first
// step (x, then y, each 0 until chosen); lands in animation 10 once x has
// arrived, whether y has or not.
void fly_catcher(Actor& a, FlightAim aim);

// Attack 2 looks up (6) when the player stands higher, else level (5).
void aim_attack_2_at_player(Actor& a);

void watcher_catcher(Actor& a);                       // variant 3
void fighter_catcher(Actor& a, std::int16_t variant);  // variants 1 and 2
