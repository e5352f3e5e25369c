/*
 * Makes lower code depend on upper by returning UpperValue() unchanged.
 */
#include "upper/Upper.h"

int LowerUsesUpper() {
    return UpperValue();
}
