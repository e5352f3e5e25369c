/*
 * Finds the levels whose difficulty falls too far below the level before, and draws the curve as
 * an SVG chart. The constructor computes the drops once; WriteSvg only reads the points and drops,
 * so it can be called repeatedly. Two lambdas map level index and difficulty to pixels for
 * everything plotted. The order of output matters, because SVG paints later elements over earlier
 * ones.
 */
#include "tools/level/DifficultyCurve.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Korvel::Tools::Level {
namespace {

using Engine::Format;

// Plot area inside the document, in pixels.
constexpr double LEFT = 80;
constexpr double RIGHT = 40;
constexpr double TOP = 60;
// The axis ends at y 410 in a document 500 high. The level labels at 430, the axis title at 452
// and the legend at 482 all have to fit into this strip.
constexpr double BOTTOM = 90;
// At most this many level labels fit on the axis; beyond, every k-th level is labelled.
constexpr std::size_t MAX_LABELS = 50;
// Rounding noise of the measure must not turn a dip of exactly the margin into a drop.
constexpr double TOLERANCE = 1e-9;

// Works in one pass, so the ampersand of an inserted entity is not escaped again. Other bytes pass
// unchanged, which keeps UTF-8 text whole. Titles and labels must go through here, or a stray '<'
// would break the document.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

DifficultyCurve::DifficultyCurve(std::vector<Point> points, double margin)
    : _points(std::move(points)), _margin(margin) {
    std::vector<double> difficulties;
    // Reads the member, because the parameter was moved from in the initializer list.
    for (const Point& point : _points)
        difficulties.push_back(point.difficulty);
    _drops = FindDrops(difficulties, margin);
}

std::vector<std::size_t> DifficultyCurve::FindDrops(std::span<const double> difficulties, double margin) {
    std::vector<std::size_t> drops;
    // Starts at 1 because the first level has nothing before it; an empty or single-level list
    // gives no drops. Only neighbours are compared: with a margin of 0.1, the series 0.5, 0.45,
    // 0.38 has no drop although it falls by 0.12 in all, while 0.5, 0.45, 0.3 reports index 2.
    for (std::size_t i = 1; i < difficulties.size(); ++i) {
        // In doubles 0.8 - 0.7 comes out slightly above 0.1; the tolerance keeps such a dip within
        // a margin of 0.1.
        if (difficulties[i - 1] - difficulties[i] > margin + TOLERANCE)
            drops.push_back(i);
    }
    return drops;
}

void DifficultyCurve::WriteSvg(std::ostream& out, const std::string& title) const {
    const double width = SVG_WIDTH - LEFT - RIGHT;
    const double height = SVG_HEIGHT - TOP - BOTTOM;
    const std::size_t count = _points.size();
    // A single level is centred, which also avoids dividing by count - 1 = 0. The plot is 1200 -
    // 80 - 40 = 1080 wide, so three levels stand at 80, 620 and 1160.
    const auto x = [&](std::size_t i) {
        return count < 2 ? LEFT + width / 2
                         : LEFT + width * static_cast<double>(i) / static_cast<double>(count - 1);
    };
    // SVG counts y downwards, so difficulty 1 lies at 60, 0.5 at 235 and 0 at 410. Values outside
    // 0 to 1 are drawn on the edge of the plot, while the point titles still print the real
    // number.
    const auto y = [&](double difficulty) { return TOP + height * (1 - std::clamp(difficulty, 0.0, 1.0)); };

    out << Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                  R"(font-family="sans-serif" font-size="13">)",
                  SVG_WIDTH, SVG_HEIGHT)
        << '\n';
    out << Format(R"(<rect width="{0}" height="{1}" fill="#ffffff"/>)", SVG_WIDTH, SVG_HEIGHT) << '\n';
    out << Format(R"(<text x="{0}" y="30" font-size="18" font-weight="bold">{1}</text>)", LEFT,
                  Escaped(title))
        << '\n';

    // Difficulty axis with a grid line every quarter.
    for (int step = 0; step <= 4; ++step) {
        const double value = step / 4.0;
        out << Format(R"(<line x1="{0}" y1="{1:F1}" x2="{2}" y2="{1:F1}" stroke="#dddddd"/>)", LEFT, y(value),
                      LEFT + width)
            << '\n';
        out << Format(
                   R"(<text x="{0}" y="{1:F1}" text-anchor="end" dominant-baseline="middle">{2:F2}</text>)",
                   LEFT - 8, y(value), value)
            << '\n';
    }
    out << Format(R"(<line x1="{0}" y1="{1}" x2="{0}" y2="{2}" stroke="#333333"/>)", LEFT, TOP, TOP + height)
        << '\n';
    out << Format(R"(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="#333333"/>)", LEFT, TOP + height,
                  LEFT + width)
        << '\n';
    // The raw string needs its own delimiter here, because the text contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    out << Format(R"svg(<text x="20" y="{0:F1}" text-anchor="middle" transform="rotate(-90 20 {0:F1})">)svg"
                  R"(difficulty</text>)",
                  TOP + height / 2)
        << '\n';

    // Level labels under the axis.
    const std::size_t every = std::max<std::size_t>(1, (count + MAX_LABELS - 1) / MAX_LABELS);
    for (std::size_t i = 0; i < count; ++i) {
        // The last level is labelled even when it is off the step: 100 levels show the indices 0,
        // 2 and so on to 98, and then 99.
        if (i % every != 0 && i + 1 != count)
            continue;
        out << Format(R"(<text x="{0:F1}" y="{1}" text-anchor="middle">{2}</text>)", x(i), TOP + height + 20,
                      Escaped(_points[i].label))
            << '\n';
    }
    out << Format(R"(<text x="{0:F1}" y="{1}" text-anchor="middle">level</text>)", LEFT + width / 2,
                  TOP + height + 42)
        << '\n';

    // The curve and its points; drops in red, with the fall from the previous level drawn as well.
    if (count > 0) {
        // An empty list skips the line and the loops below write nothing, so the axes and legend
        // still form a complete document.
        out << R"(<polyline fill="none" stroke="#1f6fb2" stroke-width="2" points=")";
        for (std::size_t i = 0; i < count; ++i)
            out << (i ? " " : "") << Format("{0:F1},{1:F1}", x(i), y(_points[i].difficulty));
        out << "\"/>\n";
    }
    // The title inside each circle is what SVG viewers such as browsers show on hovering; it gives
    // the level and its value to three decimals.
    for (std::size_t i = 0; i < count; ++i)
        out << Format(
                   R"(<circle cx="{0:F1}" cy="{1:F1}" r="3.5" fill="#1f6fb2"><title>{2}: {3:F3}</title></circle>)",
                   x(i), y(_points[i].difficulty), Escaped(_points[i].label), _points[i].difficulty)
            << '\n';
    // Reading i - 1 is valid because FindDrops reports no index below 1. Coming after the curve,
    // the red segment covers the blue one.
    for (const std::size_t i : _drops) {
        out << Format(
                   R"(<line x1="{0:F1}" y1="{1:F1}" x2="{2:F1}" y2="{3:F1}" stroke="#d62728" stroke-width="3"/>)",
                   x(i - 1), y(_points[i - 1].difficulty), x(i), y(_points[i].difficulty))
            << '\n';
        out << Format(
                   R"(<circle cx="{0:F1}" cy="{1:F1}" r="7" fill="none" stroke="#d62728" stroke-width="2.5">)"
                   R"(<title>drop at {2}: {3:F3} after {4:F3}</title></circle>)",
                   x(i), y(_points[i].difficulty), Escaped(_points[i].label), _points[i].difficulty,
                   _points[i - 1].difficulty)
            << '\n';
    }

    // Legend.
    const double legendY = SVG_HEIGHT - 18;
    // This is only text: the difficulties arrive already computed, so a change to the measure has
    // to be repeated here.
    out << Format(R"(<text x="{0}" y="{1}">difficulty = 0.5 × (1 − win rate) + 0.5 × time used / limit )"
                  R"((1 for a lost play)</text>)",
                  LEFT, legendY)
        << '\n';
    out << Format(R"(<circle cx="{0}" cy="{1}" r="7" fill="none" stroke="#d62728" stroke-width="2.5"/>)",
                  LEFT + 700, legendY - 4)
        << '\n';
    // The number in parentheses is the count of drops. The margin is rounded to two decimals here,
    // while FindDrops compares with the full value.
    out << Format(R"(<text x="{0}" y="{1}">drop of more than {2:F2} below the previous level ({3})</text>)",
                  LEFT + 712, legendY, _margin, _drops.size())
        << '\n';
    out << "</svg>\n";
}

}  // namespace Korvel::Tools::Level
