#include "engine/circuit/Matrix.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
/// False when a row is all zeros.
bool FindRowScales(const Matrix& a, int n, double* scale)
{
    for (int i = 0; i < n; ++i)
    {
        double largest = 0;
        for (int j = 0; j < n; ++j)
            largest = std::max(largest, std::abs(a[i][j]));
        if (largest == 0)
            return false;
        scale[i] = 1 / largest;
    }
    return true;
}

void EliminateColumn(Matrix& a, int n, int j)
{
    for (int i = 0; i < n; ++i)
    {
        double sum = a[i][j];
        for (int k = 0; k < std::min(i, j); ++k)
            sum -= a[i][k] * a[k][j];
        a[i][j] = sum;
    }
}

int FindPivotRow(const Matrix& a, int n, int j, const double* scale)
{
    int pivotRow = j;
    double largest = 0;
    for (int i = j; i < n; ++i)
        if (const double weight = scale[i] * std::abs(a[i][j]); weight >= largest)
        {
            largest = weight;
            pivotRow = i;
        }
    return pivotRow;
}
} // namespace

std::optional<Matrix> MatrixNew(int n)
{
    try
    {
        return Matrix{ n, HookArray<double>(n * n) };
    }
    catch (const std::bad_alloc&)
    {
        return std::nullopt;
    }
}

void VectorCopy(double* destination, const double* source, int n)
{
    std::copy_n(source, n, destination);
}

bool LUDecompose(Matrix& a, int n, int* pivots, float& parity, double* scale)
{
    parity = 1;
    if (!FindRowScales(a, n, scale))
        return false;

    for (int j = 0; j < n; ++j)
    {
        EliminateColumn(a, n, j);

        const int pivotRow = pivots[j] = FindPivotRow(a, n, j, scale);
        if (pivotRow != j)
        {
            std::swap_ranges(a[j], a[j] + n, a[pivotRow]);
            parity = -parity;
            scale[pivotRow] = scale[j];
        }
        if (a[j][j] == 0)
            return false;

        const double inversePivot = 1 / a[j][j];
        for (int i = j + 1; i < n; ++i)
            a[i][j] *= inversePivot;
    }
    return true;
}

void LUSolve(const Matrix& lu, int n, const int* pivots, double* b)
{
    int firstNonZero = n;
    for (int i = 0; i < n; ++i)
    {
        double sum = b[pivots[i]];
        b[pivots[i]] = b[i];
        for (int j = firstNonZero; j < i; ++j)
            sum -= lu[i][j] * b[j];
        if (sum != 0)
            firstNonZero = std::min(firstNonZero, i);
        b[i] = sum;
    }

    for (int i = n - 1; i >= 0; --i)
    {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j)
            sum -= lu[i][j] * b[j];
        b[i] = sum / lu[i][i];
    }
}
