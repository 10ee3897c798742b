#include "../../../games/alpha/src/alpha_rules.h"
