#include "pages/cubic_bezier.h"

#include <cmath>

namespace korvath {

namespace {
// One coordinate of the curve at parameter s, with the end points 0 and 1.
double coordinate(double p1, double p2, double s) {
    const double r = 1.0 - s;
    return 3.0 * r * r * s * p1 + 3.0 * r * s * s * p2 + s * s * s;
}
double slope(double p1, double p2, double s) {
    const double r = 1.0 - s;
    return 3.0 * r * r * p1 + 6.0 * r * s * (p2 - p1) + 3.0 * s * s * (1.0 - p2);
}
}  // namespace

double CubicBezier::transform(double x) const {
    if (!(x > 0.0)) return 0.0;
    if (x >= 1.0) return 1.0;
    // x(s) rises monotonically for control x values within 0..1: Newton steps, and bisection
    // where a step would leave the bracket.
    double lo = 0.0, hi = 1.0, s = x;
    for (int i = 0; i < 50; ++i) {
        const double err = coordinate(x1, x2, s) - x;
        if (std::fabs(err) < 1e-12) break;
        if (err > 0) hi = s; else lo = s;
        const double d = slope(x1, x2, s);
        double next = d > 1e-9 ? s - err / d : (lo + hi) / 2;
        if (next <= lo || next >= hi) next = (lo + hi) / 2;
        s = next;
    }
    return coordinate(y1, y2, s);
}

}  // namespace korvath
