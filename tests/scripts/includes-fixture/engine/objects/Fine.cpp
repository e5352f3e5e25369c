#include "Near.h"
#include "engine/objects/Escape.h"
