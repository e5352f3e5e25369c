/*
 * Computes UpperValue from the lower value: 1 + 1 gives 2.
 */
#include "upper/Upper.h"

#include "lower/Lower.h"

int UpperValue() {
    return LowerValue() + 1;
}
