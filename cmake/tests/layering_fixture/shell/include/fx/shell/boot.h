/*
 * Declares the shell's entry point, which games call and which rests on core.
 */
#pragma once
#include "fx/core/clock.h"
int boot();
