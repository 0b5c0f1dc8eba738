// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// What the benchmarks on a real display print: medians, their intervals, and numbers written
// the way docs/performance.md writes them.
namespace bench {

double median(std::vector<double> values);

// A distribution-free 95% interval for the median of values (from the binomial order statistics).
std::pair<double, double> medianInterval(std::vector<double> values);

// The machine's one-minute load average, as the kernel writes it.
std::string loadAverage();

std::string formatMs(double ms);
std::string withThousands(int n);

} // namespace bench
