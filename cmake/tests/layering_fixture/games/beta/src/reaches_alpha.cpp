// A stray relative include and another game's public header.
#include "../../alpha/src/alpha_rules.h"
#include "alpha/alpha.h"
