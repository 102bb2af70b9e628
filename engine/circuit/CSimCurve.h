#pragma once

#include "engine/support/AllocHooks.h"

#include <algorithm>
#include <span>

struct CurvePoint
{
    float x;  ///< Volts.
    float y;  ///< Amperes.
    float y2; ///< The spline's second derivative at x.
};

/// The current of a nonlinear element against its controlling voltage: a cubic spline, and straight lines beyond it.
struct CSimCurve
{
    int Count() const { return static_cast<int>(points.size()); }

    std::span<const CurvePoint> points; ///< At least two, in ascending x.
    bool uniform;                       ///< The points are evenly spaced, and `inverseStep` finds the interval.
    float inverseStep;
    float slopeBelow, slopeAbove;
};

/// The piece of the curve that `x` falls on: -1 below the table, i from point i to point i + 1, count - 1 above.
inline int CurveFindPiece(const CSimCurve& curve, float x)
{
    const int above = curve.Count() - 1;
    if (curve.uniform)
    {
        // In this order of arguments NaN counts as below.
        const float steps = std::max(-1.0f, (x - curve.points.front().x) * curve.inverseStep);
        return static_cast<int>(std::min(steps, static_cast<float>(above)));
    }

    if (x <= curve.points.front().x)
        return -1;
    return static_cast<int>(std::ranges::upper_bound(curve.points, x, {}, &CurvePoint::x) - curve.points.begin()) - 1;
}

/// The points around `x`, or the outermost two. Returns -1 below the table, 0 inside and 1 above.
int CurveFindInterval(const CSimCurve& curve, float x, int& low, int& high);

/// The value at `x` and, if asked for, the slope.
double CurveEval(const CSimCurve& curve, double x, double* slope = nullptr);

/// One piece of a curve as c0 + c1 t + c2 t² + c3 t³ with t = x - origin, which takes no division to evaluate.
struct CurveCubic
{
    double origin, c0, c1, c2, c3;
};

/// The cubics of all pieces; that of piece i is at index i + 1.
HookArray<CurveCubic> CurveToCubics(const CSimCurve& curve);
