#pragma once
// Resolves attack boxes against hurt boxes: damage, knockback, invulnerability, arms taken.
void resolve_combat_hits();
