#pragma once
// A tour whose range statistics are worked out by hand: data sets 20 s and
// exactly 0.25 km apart (45 km/h, 12.5 m/s), rider 75 kg + material 10 kg,
// flat at 100 m up to data set 10, then 2 m up per data set to 120 m at data
// set 20, flat again after it; heart rate 110 + index.
//
// Power on the flat: air 12.5^3 * 0.2440125 = 476.5869140625 W, rolling
// 12.5 * 85 * 0.0051 * 9.81 = 53.1579375 W, 529.7448515625 W together. On
// the climb 6 m over three intervals add 6 * 9.81 * 85 / 60 = 83.385 W.
#include <QLocale>

#include "app/charts/SeriesBuilders.h"
#include "app/slots/TourSlot.h"
#include "calc/ConvertFuncs.h"

namespace sectiontest {

inline const QLocale German(QLocale::German, QLocale::Germany);
constexpr double FlatPower = 529.7448515625;
constexpr double ClimbPower = FlatPower + 83.385;

inline int16_t AltitudeAt(int i) { return static_cast<int16_t>(i <= 10 ? 100 : i <= 20 ? 100 + 2 * (i - 10) : 120); }

// Count data sets as the reader leaves them: powers and slopes computed.
// Another speed than 45 km/h moves the data sets speed * 20 s apart.
inline void FillSlot(TTourSlot& slot, int count, double speedKmh = 45) {
    const double step = speedKmh / 3.6 * 20 / 1000;
    THacBase::Sets sets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        THacSet& s = sets[static_cast<size_t>(i)];
        s.dDistance = step * i;
        s.dSpeed = speedKmh;
        s.Altitude = AltitudeAt(i);
        s.HeartRate = static_cast<int16_t>(110 + i);
        s.HRValid = true;
        s.dTemperature = 18;
    }
    slot.HacBase = THacBase(std::move(sets));
    slot.TourInfo = TTourInfo{};
    slot.TourInfo.RecMode = 1;
    slot.TourInfo.dDistance = step * (count - 1);
    slot.TourInfo.NetRideTime = (count - 1) * 20 / SecsPerDay;
    slot.BikerInfo = TBikerInfo{};
    slot.BikerInfo.BikerWeight = 75;
    slot.BikerInfo.MaterialWeight = 10;
    CalculatePowersAndCED(slot.HacBase, slot.BikerInfo, slot.TourInfo);
    CalculateSlopes(slot.HacBase, slot.TourInfo);
    slot.CopyToVisible();
}

// The reference (30 data sets, 0 .. 7.25 km) and a comparison tour of the
// same kind with 32 (0 .. 7.75 km), with their chart series.
struct TSectionTours {
    TTourSlot Ref, Add1;
    TChartSet Set;
    TSectionTours() {
        FillSlot(Ref, 30);
        FillSlot(Add1, 32);
        Build();
    }
    void Build() {
        BuildRefSeries(Set, Ref.HacBase, Ref.TourInfo, Ref.BikerInfo, {}, 200, 50, {});
        BuildAddSeries(Set, SlotAdd1, Add1.HacBase, Add1.TourInfo, Add1.BikerInfo, {}, 200, 50, {});
    }
};

}  // namespace sectiontest
