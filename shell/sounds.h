#pragma once
// The numbered sound effects "dezuzirar/oto<n>.ogg".

// Opens the effects from 1 upward while the next numbered file exists,
// each into sounds(n) (0 when it cannot be opened).
void load_sounds();
