/*
 * Releasing a descriptor resets it to null data and zero size.
 */
#include "shell/mem_block.h"

void free_mem_block(MemBlock& block) { block = MemBlock{}; }
