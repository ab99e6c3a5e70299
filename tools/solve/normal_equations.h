#pragma once

#include <cstddef>
#include <vector>

// Solves (a + ridge I) x = b for the n x n matrix a, stored row by row: the normal equations of
// the fits' least squares, the ridge keeping them well posed where a term is rare.
std::vector<double> SolveNormalEquations(std::vector<double> a, std::vector<double> b,
                                         std::size_t n, double ridge);
