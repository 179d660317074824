#pragma once
// Advances every listed actor's animation on the game clock.
void animate_actors();
