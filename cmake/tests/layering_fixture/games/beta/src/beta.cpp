/*
 * Takes its result straight from the shell, so beta() returns 1.
 */
#include "fx/shell/boot.h"
int beta() { return boot(); }
