/*
 * Builds a triangle mesh for a polyline with soft edges carried by vertex alpha. The line becomes
 * a row of cross-sections of four vertices, transparent at the two outer ends and coloured at the
 * two inner ones, and three bands join each section to the one before. Build cleans the points,
 * then emits a fading start, the joints and a fading end. Sections must be added in order along
 * the line and from left to right, since AddSection links to whichever four vertices came last.
 */
#include "engine/render/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Positive when b turns towards LeftNormal(a): (1, 0) and (0, 1) give 1. Build reads the side of a
// turn from this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
Vector2 Normalized(Vector2 v) {
    const float m = v.Magnitude();
    // A vector too short to have a direction gives zero instead of dividing by almost nothing. At
    // a full reversal the two normals can cancel, and the mitre is then zero.
    return m > 1e-6f ? v / m : Vector2{};
}
Vector2 LeftNormal(Vector2 d) {
    return {-d.y, d.x};
}
Vector2 Rotate(Vector2 v, float radians) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

}  // namespace

void LineMesh::AddSection(Vector2 outerLeft, Vector2 innerLeft, Vector2 innerRight, Vector2 outerRight,
                          float alpha) {
    const int base = static_cast<int>(_vertices.size());
    const Color core = _color.WithAlpha(_color.a * alpha);
    const Color edge = _color.WithAlpha(0);
    _vertices.push_back({outerLeft, edge});
    _vertices.push_back({innerLeft, core});
    _vertices.push_back({innerRight, core});
    _vertices.push_back({outerRight, edge});
    if (base == 0)
        return;
    const int previous = base - 4;
    // For the second section, base is 4 and band 0 yields triangles (0, 1, 5) and (0, 5, 4).
    for (int band = 0; band < 3; ++band) {
        const int a = previous + band, b = previous + band + 1, c = base + band + 1, d = base + band;
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
}

void LineMesh::AddTriangle(int a, int b, int c) {
    // The joints make zero-area triangles where the inner side stands still; SDL's software
    // renderer misreads such pairs, so they are left out.
    const Vector2 pa = _vertices[a].position, pb = _vertices[b].position, pc = _vertices[c].position;
    // The cross product is twice the triangle's area.
    if (std::abs(Cross(pb - pa, pc - pa)) < 1e-3f)
        return;
    _indices.insert(_indices.end(), {a, b, c});
}

void LineMesh::Build(std::span<const Vector2> input, float width, Color color, float feather) {
    _vertices.clear();
    _indices.clear();
    // A line thinner than a pixel is drawn one pixel wide and fainter, which reads the same.
    feather = std::max(feather, 0.5f);
    // Width 0.25 keeps a quarter of the alpha. Zero or negative width leaves no alpha, and Build
    // then returns with an empty mesh.
    _color = width < 1 ? color.WithAlpha(color.a * std::max(width, 0.0f)) : color;
    width = std::max(width, 1.0f);
    // Width 4 with feather 1 gives a solid core to 1.5 and a fade to 2.5, centred on the nominal
    // edge at 2.
    const float inner = std::max(width / 2 - feather / 2, 0.0f);
    const float outer = width / 2 + feather / 2;

    std::vector<Vector2> points;
    points.reserve(input.size());
    // Dropping points that almost coincide with the last one kept leaves every segment long enough
    // to have a direction.
    for (Vector2 p : input) {
        if (points.empty() || Vector2::Distance(points.back(), p) > 1e-3f)
            points.push_back(p);
    }
    if (points.size() < 2 || _color.a <= 0)
        return;

    auto section = [&](Vector2 centre, Vector2 normal, float alpha) {
        AddSection(centre + normal * outer, centre + normal * inner, centre - normal * inner,
                   centre - normal * outer, alpha);
    };

    const Vector2 firstDirection = Normalized(points[1] - points[0]);
    // A transparent section one feather before the start makes the end fade in like the sides.
    section(points[0] - firstDirection * feather, LeftNormal(firstDirection), 0);
    section(points[0], LeftNormal(firstDirection), 1);

    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector2 before = points[i] - points[i - 1], after = points[i + 1] - points[i];
        const Vector2 dIn = Normalized(before), dOut = Normalized(after);
        const Vector2 nIn = LeftNormal(dIn), nOut = LeftNormal(dOut);
        const float turn = Cross(dIn, dOut);
        // Rounding can push the dot product just past 1, where acos would return NaN.
        const float angle = std::acos(std::clamp(Dot(nIn, nOut), -1.0f, 1.0f));
        // A nearly straight joint needs one section only, without a mitre or an arc.
        if (angle < 0.02f) {
            section(points[i], nIn, 1);
            continue;
        }
        // The inner side meets at the mitre point, kept within the shorter segment so a sharp turn
        // does not throw a spike; the outer side sweeps an arc around the joint.
        const float side = turn > 0 ? 1.0f : -1.0f;  // +1: the left side is inner
        const Vector2 mitre = Normalized(nIn + nOut);
        // The mitre distance is the half-width divided by this cosine; at a right angle it is
        // 0.707, so 1.5 becomes about 2.12. The floor keeps the division bounded on very sharp
        // turns.
        const float along = std::max(Dot(mitre, nIn), 0.05f);
        const float limit = std::min(before.Magnitude(), after.Magnitude());
        const Vector2 innerCore = points[i] + mitre * (side * std::min(inner / along, limit));
        const Vector2 innerEdge = points[i] + mitre * (side * std::min(outer / along, limit + feather));
        // Each step turns at most about 15 degrees: a 50-degree joint takes 4 steps and so 5
        // sections.
        const int steps = std::max(1, static_cast<int>(std::ceil(angle / (PI / 12))));
        for (int s = 0; s <= steps; ++s) {
            const Vector2 n = Rotate(nIn, (turn > 0 ? 1.0f : -1.0f) * angle * s / steps);
            const Vector2 outerCore = points[i] - n * (side * inner);
            const Vector2 outerEdge = points[i] - n * (side * outer);
            // Swapping the arguments keeps the left side first whichever way the line turns;
            // otherwise the bands would cross over at the joint.
            if (side > 0) {
                AddSection(innerEdge, innerCore, outerCore, outerEdge, 1);
            } else {
                AddSection(outerEdge, outerCore, innerCore, innerEdge, 1);
            }
        }
    }

    const Vector2 lastDirection = Normalized(points.back() - points[points.size() - 2]);
    section(points.back(), LeftNormal(lastDirection), 1);
    section(points.back() + lastDirection * feather, LeftNormal(lastDirection), 0);
}

}  // namespace Korvel::Engine
