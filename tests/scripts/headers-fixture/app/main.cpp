/*
 * An empty program that is there only for its include.
 */
#include "engine/Used.h"
int main() {}
