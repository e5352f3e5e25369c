/*
 * Declares UpperValue, which LowerUsesUpper calls from the lower folder.
 */
#pragma once

int UpperValue();
