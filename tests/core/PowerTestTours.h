#pragma once
// Small hand-built tours for the power model and the what-if calculations.
#include <vector>

#include "data/ConvConstTypes.h"

struct TSample {
    int16_t Altitude;
    double SpeedKmh;
};

// One data set per sample, 20 s apart, the distance following the speed.
inline THacBase MakeTour(const std::vector<TSample>& samples) {
    THacBase tour;
    tour.SetLength(static_cast<int>(samples.size()));
    double distance = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        tour[i].Altitude = samples[i].Altitude;
        tour[i].dSpeed = samples[i].SpeedKmh;
        tour[i].dDistance = distance;
        distance += samples[i].SpeedKmh * 20 / 3600;
    }
    return tour;
}

// Count sets on the flat at a constant speed.
inline THacBase MakeFlatTour(int count, double speedKmh) {
    return MakeTour(std::vector<TSample>(static_cast<size_t>(count), TSample{100, speedKmh}));
}

// Three data sets are too few for the model: all three take the powers of
// set 1. Setting those gives a tour of a known total power per set.
inline THacBase MakeTourOfPower(double climb, double air, double roll) {
    THacBase tour = MakeFlatTour(3, 20);
    tour[1].dPowerClimb = climb;
    tour[1].dPowerAir = air;
    tour[1].dPowerRoll = roll;
    return tour;
}

inline TBikerInfo MakeRider(uint8_t biker, uint8_t material) {
    TBikerInfo rider;
    rider.BikerWeight = biker;
    rider.MaterialWeight = material;
    return rider;
}

inline TTourInfo MakeTourInfo(TDateTime netRideTime, uint8_t recMode = 1) {
    TTourInfo info;
    info.NetRideTime = netRideTime;
    info.RecMode = recMode;
    return info;
}

inline TDateTime Hours(double h) { return h / 24; }
inline TDateTime Seconds(double s) { return s / 86400; }
