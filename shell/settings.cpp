#include "shell/settings.h"

// Stand-ins until the settings file is built: nothing is read or written.
void load_settings() {}
void save_settings() {}
