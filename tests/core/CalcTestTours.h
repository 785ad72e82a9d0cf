#pragma once
// Small hand-built tours for the calculation tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ConvConstTypes.h"
#include "data/RovantaError.h"

namespace calctest {

// One data set per entry of a field; the other fields keep their defaults.
inline THacBase WithAltitudes(const std::vector<double>& km, const std::vector<int16_t>& altitudes) {
    THacBase base;
    base.SetLength(static_cast<int>(altitudes.size()));
    for (size_t i = 0; i < altitudes.size(); ++i) {
        base[i].dDistance = i < km.size() ? km[i] : 0;
        base[i].Altitude = altitudes[i];
    }
    return base;
}

inline THacBase WithAltitudes(const std::vector<int16_t>& altitudes) {
    std::vector<double> km(altitudes.size());
    for (size_t i = 0; i < km.size(); ++i) km[i] = 0.1 * static_cast<double>(i);
    return WithAltitudes(km, altitudes);
}

inline THacBase WithHeartRates(const std::vector<int16_t>& rates) {
    THacBase base;
    base.SetLength(static_cast<int>(rates.size()));
    for (size_t i = 0; i < rates.size(); ++i) base[i].HeartRate = rates[i];
    return base;
}

inline THacBase WithSpeeds(const std::vector<double>& speeds) {
    THacBase base;
    base.SetLength(static_cast<int>(speeds.size()));
    for (size_t i = 0; i < speeds.size(); ++i) base[i].dSpeed = speeds[i];
    return base;
}

inline TTourInfo TourInRecMode(uint8_t recMode) {
    TTourInfo info;
    info.RecMode = recMode;
    return info;
}

// The message of the ERovanta that call raises; fails the test if none.
inline std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ERovanta& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no ERovanta raised";
    return {};
}

template <typename Get>
auto Field(const THacBase& base, Get get) {
    std::vector<decltype(get(base[0]))> out;
    for (const THacSet& s : base) out.push_back(get(s));
    return out;
}

}  // namespace calctest
