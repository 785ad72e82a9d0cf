#pragma once
// A small tour whose page texts are worked out by hand: five data sets
// 0.2 km apart at a steady 36 km/h on the flat, ridden on Sunday 2 June
// 2024 from 09:05:30 for 2 h 30 min with 1 h 30 min of riding.
#include <QLocale>

#include "data/ConvConstTypes.h"

namespace pagetest {

inline TDateTime At(int y, int mo, int d, int h, int mi, int s) {
    return *TryEncodeDate(y, mo, d) + *TryEncodeTime(h, mi, s);
}
inline TDateTime Seconds(int s) { return s / SecsPerDay; }
inline const QLocale German(QLocale::German, QLocale::Germany);

struct TPageTour {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
};

inline TPageTour SundayTour() {
    TPageTour t;
    const double temperature[] = {30.0, 11.5, 24.2, 17.0, 99.0};
    const bool trusted[] = {false, true, true, true, false};
    THacBase::Sets sets(5);
    for (size_t i = 0; i < sets.size(); ++i) {
        sets[i].dDistance = 0.2 * static_cast<double>(i);
        sets[i].Altitude = 300;
        sets[i].dSpeed = 36;
        sets[i].dTemperature = temperature[i];
        sets[i].TempValid = trusted[i];
    }
    t.HacBase = THacBase(std::move(sets));
    TTourInfo& info = t.TourInfo;
    info.TourName = "Rund um den K\xf6nigssee";  // Windows-1252
    info.StartTime = At(2024, 6, 2, 9, 5, 30);
    info.EndTime = info.StartTime + Seconds(2 * 3600 + 30 * 60);
    info.NetRideTime = Seconds(90 * 60);
    info.dDistance = 42.376;
    info.dAveSpeed = 19.54;
    info.dNetUphillAltDiff = 612.4;
    info.dAveTemperature = 17.26;
    info.dCED = 2345.6;
    info.PauseCount = 2;
    info.Pauses = {{1, 0.2, Seconds(400)}, {2, 0.6, Seconds(1200)}};
    info.StillStands = {{1, 0.1, Seconds(60)}, {2, 0.3, Seconds(40)}, {3, 0.5, Seconds(20)}};
    info.Notes = "   ";
    info.RecMode = 1;
    t.BikerInfo.BikerWeight = 90;
    t.BikerInfo.MaterialWeight = 12;
    return t;
}

}  // namespace pagetest
