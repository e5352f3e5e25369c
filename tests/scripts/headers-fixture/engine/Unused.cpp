#include "engine/Unused.h"
