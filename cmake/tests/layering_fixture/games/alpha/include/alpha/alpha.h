/*
 * Declares the one function that code outside the alpha game calls.
 */
#pragma once
int alpha();
