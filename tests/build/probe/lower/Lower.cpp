/*
 * Defines LowerValue as the constant 1, which UpperValue builds on.
 */
#include "lower/Lower.h"

int LowerValue() {
    return 1;
}
