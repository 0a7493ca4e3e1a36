#pragma once
// An easing curve given as a cubic Bézier timing function from (0, 0) to (1, 1) with two
// control points, as CSS defines cubic-bezier(x1, y1, x2, y2).
namespace korvath {

struct CubicBezier {
    double x1, y1, x2, y2;

    // The eased value at progress x (0 to 1; held to that range). 0 and 1 stay 0 and 1.
    double transform(double x) const;
};

// The ease-in-out circular curve.
inline constexpr CubicBezier kEaseInOutCirc{0.785, 0.135, 0.15, 0.86};

}  // namespace korvath
