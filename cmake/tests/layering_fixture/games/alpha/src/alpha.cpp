/*
 * Adds the game's own rule to the shell's boot value: 1 + 1 = 2.
 */
#include "alpha/alpha.h"
#include "alpha_rules.h"
#include "fx/shell/boot.h"
int alpha() { return alphaRule() + boot(); }
