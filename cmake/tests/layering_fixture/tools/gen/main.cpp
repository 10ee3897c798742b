/*
 * Uses core alone and exits with 1 - 1 = 0, which means success.
 */
#include "fx/core/clock.h"
int main() { return clockTicks() - 1; }
