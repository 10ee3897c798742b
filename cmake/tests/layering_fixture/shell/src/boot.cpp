/*
 * Passes the core clock's tick through unchanged, so boot() returns 1.
 */
#include "fx/shell/boot.h"
int boot() { return clockTicks(); }
