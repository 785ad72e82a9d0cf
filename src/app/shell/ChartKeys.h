#pragma once
// Arrow keys on a focused chart scroll its axes by 3 % of their range.
#include <optional>
#include <utility>

namespace shell {

// Direction -1 lowers both limits, +1 raises them. Nothing when the range is
// not positive: the axis stays and the key is not handled.
std::optional<std::pair<double, double>> ScrollRange(std::pair<double, double> Range, int Direction);

}  // namespace shell
