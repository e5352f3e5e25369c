/*
 * Declares LowerValue, so that upper code can call it.
 */
#pragma once

int LowerValue();
