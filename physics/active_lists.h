#pragma once
// Rebuilds the lists of used slots of the four pools; first in every logic step.
void build_active_lists();
