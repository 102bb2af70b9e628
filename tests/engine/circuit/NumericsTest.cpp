/*
 * Checks the numeric groundwork of the solver: LU factoring with row exchanges, evaluation of
 * spline curves, and the shape of the two triode curves. Matrices are factored while a helper is
 * constructed, and the tests then inspect or reuse the factors. The curve tests compare against a
 * cubic with known values, then examine the joints between neighbouring cubics.
 */
#include "engine/circuit/Matrix.h"
#include "engine/tubepre/TriodeCurves.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::DoubleNear;
using testing::Pointwise;

namespace
{
struct Factors
{
    explicit Factors(std::initializer_list<double> elements) : matrix{ 3, elements } {}

    Matrix matrix;
    int pivots[3]{};
    double scale[3]{};
    float parity = 0;
    // Must stay the last member: members initialise in order of declaration, and factoring reads
    // and writes the ones above.
    bool regular = LUDecompose(matrix, 3, pivots, parity, scale);
};

// y = x³, which a cubic spline follows exactly.
constexpr CurvePoint CubePoints[] = { { 0, 0, 0 }, { 1, 1, 6 }, { 2, 8, 12 }, { 3, 27, 18 } };
} // namespace

TEST(Matrix, SolvesASystemThatNeedsARowExchange)
{
    // The zero in the first corner forces one exchange, hence a parity of -1. The solution 1, 1,
    // -2 gives 2 - 2 = 0, 4 + 1 = 5 and 1 - 6 = -5.
    const Factors factors({ 0, 2, 1, 4, 1, 0, 0, 1, 3 });
    ASSERT_TRUE(factors.regular);
    EXPECT_EQ(factors.parity, -1);

    std::vector<double> b = { 0, 5, -5 };
    LUSolve(factors.matrix, 3, factors.pivots, b.data());
    EXPECT_THAT(b, Pointwise(DoubleNear(1e-14), { 1.0, 1.0, -2.0 }));
}

TEST(Matrix, ReportsASingularOne)
{
    // The first matrix has a row of zeros, the second has two equal rows and becomes singular only
    // during elimination.
    EXPECT_FALSE(Factors({ 1, 2, 3, 0, 0, 0, 4, 5, 6 }).regular);
    EXPECT_FALSE(Factors({ 1, 2, 4, 1, 2, 4, 0, 1, 0 }).regular);
}

TEST(CSimCurve, FollowsTheSplineInsideAndTheEndSlopesOutside)
{
    struct Case
    {
        bool uniform;
        double x, value, slope;
    };
    // Outside the points the line continues with slope 2 below and 5 above: x = 4 gives 27 + 5 =
    // 32. At x = 3 the outer slope already applies, 5 instead of 27. The last case is far too
    // large for an integer index.
    for (auto [uniform, x, value, slope] : {
             Case{ true, 1.5, 3.375, 6.75 },
             Case{ false, 1.5, 3.375, 6.75 },
             Case{ false, 2, 8, 12 },
             Case{ true, -0.5, -0.125, 0.75 }, // Truncation stretches the first interval by one step.
             Case{ false, -0.5, -1, 2 },
             Case{ true, -1, -2, 2 },
             Case{ true, 4, 32, 5 },
             Case{ false, 3, 27, 5 },
             Case{ true, 1e30, 5e30, 5 },
         })
    {
        double foundSlope = 0;
        EXPECT_DOUBLE_EQ(CurveEval({ CubePoints, uniform, 1, 2, 5 }, x, &foundSlope), value) << x;
        EXPECT_DOUBLE_EQ(foundSlope, slope) << x;
    }
}

TEST(TriodeCurves, RiseAndAreSmoothAtEveryPoint)
{
    for (const CSimCurve* curve : { &TriodePlateCurve, &TriodeGridCurve })
    {
        const HookArray<CurveCubic> cubics = CurveToCubics(*curve);
        for (int i = 1; i < curve->Count(); ++i)
        {
            const CurveCubic &before = cubics[i], &after = cubics[i + 1];
            const double t = after.origin - before.origin;
            // Derivative of the earlier cubic where the next begins. It must meet that cubic's c1,
            // within an absolute margin for slopes near zero plus a relative one.
            const double slopeAtEnd = before.c1 + 2 * before.c2 * t + 3 * before.c3 * t * t;

            EXPECT_GE(after.c0, before.c0) << after.origin;
            EXPECT_NEAR(slopeAtEnd, after.c1, 2e-8 + 1e-4 * std::abs(after.c1)) << after.origin;
        }
    }
}
