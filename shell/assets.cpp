#include "shell/assets.h"

// Stand-in until asset loading is built: nothing is loaded yet.
void load_assets() {}
