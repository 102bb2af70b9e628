#pragma once

// Dense linear algebra for matrices of a few dozen rows at most. Only MatrixNew allocates.

#include "engine/support/AllocHooks.h"

#include <optional>

/// A square matrix, addressed as `matrix[row][column]`.
struct Matrix
{
    double* operator[](int row) { return elements.data() + row * size; }
    const double* operator[](int row) const { return elements.data() + row * size; }

    int size = 0;
    HookArray<double> elements;
};

/// Nothing when there is no memory for it.
std::optional<Matrix> MatrixNew(int n);

void VectorCopy(double* destination, const double* source, int n);

/// Factors `a` in place by Crout's method with scaled partial pivoting; false when it is singular.
/// `parity` is +1 after an even number of row exchanges, else -1. `scale` is scratch space for n values.
bool LUDecompose(Matrix& a, int n, int* pivots, float& parity, double* scale);

/// Replaces the right-hand side in `b` by the solution.
void LUSolve(const Matrix& lu, int n, const int* pivots, double* b);
