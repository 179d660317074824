#pragma once
// Cuts the sound effects still playing: effects 1..93 only. Effects 94 and
// up and the scene music go on.
void stop_all_sounds();
