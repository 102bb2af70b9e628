/*
 * Evaluates tabulated curves, either directly from the table or as ready-made cubics. CurveEval
 * finds the interval and then uses the spline inside the table or a straight line beyond its ends.
 * CurveToCubics turns the same pieces into polynomials once, so that a caller can evaluate them
 * without dividing.
 */
#include "engine/circuit/CSimCurve.h"

namespace
{
struct Tangent
{
    double value, slope;
};

Tangent EvalLine(CurvePoint through, double slope, double x)
{
    return { (x - through.x) * slope + through.y, slope };
}

Tangent EvalSpline(CurvePoint low, CurvePoint high, double x)
{
    const double h = high.x - low.x;
    const double a = (high.x - x) / h;
    const double b = (x - low.x) / h;
    const double rise = static_cast<double>(high.y) - low.y;

    // The cubic terms vanish where a or b is 1, so the curve passes exactly through its points.
    return { a * low.y + b * high.y + ((a * a * a - a) * low.y2 + (b * b * b - b) * high.y2) * h * h / 6,
             rise / h + (-(3 * a * a - 1) * low.y2 + (3 * b * b - 1) * high.y2) * h / 6 };
}

CurveCubic LineCubic(CurvePoint through, double slope)
{
    return { through.x, through.y, slope, 0, 0 };
}

CurveCubic SplineCubic(CurvePoint low, CurvePoint high)
{
    const auto [value, slope] = EvalSpline(low, high, low.x);
    const double thirdDerivative = (static_cast<double>(high.y2) - low.y2) / (high.x - low.x);
    // The Taylor series around the low point. If y2 goes from 2 to 8 over a width of 2, the third
    // derivative is 3, which gives c2 = 1 and c3 = 0.5.
    return { low.x, value, slope, low.y2 / 2.0, thirdDerivative / 6 };
}
} // namespace

int CurveFindInterval(const CSimCurve& curve, float x, int& low, int& high)
{
    const int piece = CurveFindPiece(curve, x);
    // With three points the pieces are -1 to 2. Piece 2 is clamped to low = 1 and returns 1; piece
    // -1 is clamped to low = 0 and returns -1.
    low = std::clamp(piece, 0, curve.Count() - 2);
    high = low + 1;
    return piece - low;
}

double CurveEval(const CSimCurve& curve, double x, double* slope)
{
    int low = 0, high = 0;
    const int side = CurveFindInterval(curve, static_cast<float>(x), low, high);
    const Tangent tangent = side < 0   ? EvalLine(curve.points[low], curve.slopeBelow, x)
                            : side > 0 ? EvalLine(curve.points[high], curve.slopeAbove, x)
                                       : EvalSpline(curve.points[low], curve.points[high], x);
    if (slope)
        *slope = tangent.slope;
    return tangent.value;
}

HookArray<CurveCubic> CurveToCubics(const CSimCurve& curve)
{
    HookArray<CurveCubic> cubics;
    cubics.reserve(curve.Count() + 1);

    cubics.push_back(LineCubic(curve.points.front(), curve.slopeBelow));
    for (int i = 0; i + 1 < curve.Count(); ++i)
        cubics.push_back(SplineCubic(curve.points[i], curve.points[i + 1]));
    cubics.push_back(LineCubic(curve.points.back(), curve.slopeAbove));
    return cubics;
}
