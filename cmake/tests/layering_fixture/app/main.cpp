// The player may reach every layer.
#include "alpha/alpha.h"
#include "../games/alpha/src/alpha_rules.h"
#include "fx/shell/boot.h"
int main() { return alpha() - alphaRule() - boot(); }
