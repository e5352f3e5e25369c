#include "engine/objects/Escape.h"
#include "Near.h"
