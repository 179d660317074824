#pragma once
// Moves every listed character by its velocity and applies the kind rules of motion.
void move_actors();
