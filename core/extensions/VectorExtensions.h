#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace Korvel::Core {

// Component-wise helpers for the engine's vectors.
class VectorExtensions {
public:
    // True when each component of position lies between the corresponding components of the two corners,
    // ends included; the corners may be given in any order.
    static bool Contains(Engine::Vector3Int position, Engine::Vector3Int point1, Engine::Vector3Int point2);
    static bool Contains(Engine::Vector2Int position, Engine::Vector2Int point1, Engine::Vector2Int point2);

    // MathExtensions::Remap per component.
    static Engine::Vector2 Remap(Engine::Vector2 value, Engine::Vector2 fromLow, Engine::Vector2 fromHigh,
                                 Engine::Vector2 toLow, Engine::Vector2 toHigh);
    static Engine::Vector3 Remap(Engine::Vector3 value, Engine::Vector3 fromLow, Engine::Vector3 fromHigh,
                                 Engine::Vector3 toLow, Engine::Vector3 toHigh);
    static Engine::Vector4 Remap(Engine::Vector4 value, Engine::Vector4 fromLow, Engine::Vector4 fromHigh,
                                 Engine::Vector4 toLow, Engine::Vector4 toHigh);

    // The smallest or largest component.
    static float ScalarMin(Engine::Vector2 vector);
    static float ScalarMin(Engine::Vector3 vector);
    static float ScalarMin(Engine::Vector4 vector);
    static float ScalarMax(Engine::Vector2 vector);
    static float ScalarMax(Engine::Vector3 vector);
    static float ScalarMax(Engine::Vector4 vector);
};

}  // namespace Korvel::Core
