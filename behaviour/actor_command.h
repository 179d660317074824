#pragma once
// The common actions that enemy behaviours share, by code: start an attack,
// special or walk animation, face the player or turn, patrol the standing
// block. A case queues a code in queued_command and the behaviour pass
// issues it after the case. No command acts on an actor in state 9 or more.
#include "actors/actor.h"

// ActorCommand codes, compared exactly as single-precision numbers. 5, 6, 8
// and 10 are issued by nothing; 0 and codes above 18 do nothing.
struct ActorCommand {
    static constexpr float face_attack_1 = 1;
    static constexpr float face_attack_2 = 2;
    static constexpr float face_attack_3 = 3;
    static constexpr float patrol_block = 4;
    static constexpr float walk_toward_player = 7;
    static constexpr float walk = 9;
    static constexpr float turn_around = 11;
    static constexpr float special_1 = 12;
    static constexpr float special_2 = 13;
    static constexpr float special_3 = 14;
    static constexpr float attack_1 = 15;
    static constexpr float attack_2 = 16;
    static constexpr float attack_3 = 17;
    static constexpr float face_player = 18;
};

void actor_command(Actor& actor, float code);
