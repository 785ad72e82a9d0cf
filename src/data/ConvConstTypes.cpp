#include "data/ConvConstTypes.h"

#include <algorithm>
#include <cmath>

THacBase THacBase::Copy(int From, int Count) const {
    const int from = std::clamp(From, 0, Length());
    const int to = std::clamp(from + std::max(Count, 0), from, Length());
    return THacBase(Sets(sets_->begin() + from, sets_->begin() + to));
}
