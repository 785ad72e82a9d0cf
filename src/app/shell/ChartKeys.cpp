/*
 * Shifts an axis range by 3 % of its width: 100 to 200 with Direction -1 becomes 97 to 197.
 */
#include "app/shell/ChartKeys.h"

namespace shell {

std::optional<std::pair<double, double>> ScrollRange(std::pair<double, double> Range, int Direction)
{
    const double width = Range.second - Range.first;
    // Negated so that a NaN width is refused too.
    if (!(width > 0))
        return std::nullopt;
    const double step = 0.03 * width * (Direction < 0 ? -1 : 1);
    return std::make_pair(Range.first + step, Range.second + step);
}

}  // namespace shell
