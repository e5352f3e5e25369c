#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {

// The difficulty of each level of a list, in play order, and the drops in it: a level whose difficulty
// lies more than `margin` below the previous level's. A designer wants the curve to rise with small dips
// at most, so each drop is a level to look at.
class DifficultyCurve {
public:
    struct Point {
        // The level's number or name on the chart.
        std::string label;
        double difficulty = 0;
    };

    static constexpr int SVG_WIDTH = 1200;
    static constexpr int SVG_HEIGHT = 500;

    DifficultyCurve(std::vector<Point> points, double margin);

    // The indices i (from 1) with difficulties[i] more than margin below difficulties[i - 1].
    static std::vector<std::size_t> FindDrops(std::span<const double> difficulties, double margin);

    const std::vector<Point>& Points() const { return _points; }
    const std::vector<std::size_t>& Drops() const { return _drops; }

    // The chart as a standalone SVG document of SVG_WIDTH × SVG_HEIGHT: the difficulty axis from 0 to 1,
    // a label per level (every few levels when there are many), the line through the levels and a marked
    // point at each drop, with a legend that states the measure and the margin.
    void WriteSvg(std::ostream& out, const std::string& title) const;

private:
    std::vector<Point> _points;
    double _margin;
    std::vector<std::size_t> _drops;
};

}  // namespace Korvel::Tools::Level
