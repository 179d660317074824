#pragma once
// Start-up asset loading: sheet table, logo splash, frame scripts behind a
// loading bar, sprite sheets and sound effects.
void load_assets();
