// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace bench {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::pair<double, double> medianInterval(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double n = double(values.size());
    const double half = 0.98 * std::sqrt(n);
    const auto low = std::size_t(std::clamp(std::floor(n / 2 - half), 0.0, n - 1));
    const auto high = std::size_t(std::clamp(std::ceil(n / 2 + half), 0.0, n - 1));
    return {values[low], values[high]};
}

std::string loadAverage()
{
    std::string one;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}

std::string formatMs(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

std::string withThousands(int n)
{
    std::string digits = std::to_string(n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), ",");
    return digits;
}

} // namespace bench
