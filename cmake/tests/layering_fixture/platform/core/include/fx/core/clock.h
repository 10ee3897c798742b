/*
 * Declares the tick source that boot() and alphaRule() both return.
 */
#pragma once
int clockTicks();
