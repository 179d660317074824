#pragma once
// Seventh in every logic step: for every listed character (removed ones
// included, as the list still names them) pins kind-33 actors to the view,
// keeps actors off the world's left edge, counts the hit timers down, moves
// by velocity over one step, then applies the rules of single kinds
// (player fall and jump flag, stage boss entrance, sine flyer layer,
// projectile catcher landing and catching, timed attacker landing, scene
// panel chain). Projectiles and simple objects are moved elsewhere.
void move_actors();
