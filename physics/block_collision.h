#pragma once
// Ninth in every logic step: every listed projectile, simple object and
// character against every listed block (removed actors still listed are
// not skipped; the block walk runs to active_block_count and so meets the
// terminating slot 0, which is free and skipped).
//   projectiles: start the impact animation on the first contact and stop
//     (one-way tiles are flown through);
//   simple objects: removed on the first contact;
//   characters: every block is tested; a landing sets the standing block
//     and the ground counter to 1 (else it falls by 1); the player (slot 1)
//     collects trigger blocks, each advancing the scene step and
//     restarting its timer; character shots start their impact animation;
//     a carrier then drags its carried block along (frame pass 81).
void collide_actors_with_blocks();
