#include "../../game/grid/Tile.h"
