#include "physics/active_lists.h"

// Stand-in until the active lists are built.
void build_active_lists() {}
