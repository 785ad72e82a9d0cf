#pragma once
// The statistics of the km range the charts show, per slot
// (ShowRefVisibleStats, ShowAdd1VisibleStats, ShowAdd2VisibleStats): the
// slot's visible copies are made anew from the points the profile chart
// shows, the calculations run on the copies, and the row's texts follow.
// The slot's own samples are never changed.
#include <QLocale>
#include <QString>

#include "app/charts/ChartSeries.h"
#include "app/charts/VisiblePoints.h"
#include "app/slots/StatisticsTexts.h"
#include "app/slots/TourSlot.h"

// Copies of a slot's samples Range with its tour and rider records, set to
// the recording mode given. The tour record keeps only the pauses and
// short stops that lie in the range: a stop elsewhere must not zero the
// powers or clear the slopes at the copy's ends.
struct TSectionCopy {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
};
TSectionCopy CopySection(const TTourSlot& Slot, TIndexRange Range, uint8_t RecMode);

// The largest y of Series over the points of Range (points beyond the
// series are skipped): start 0, a strictly greater value replaces it.
TSeriesMaximum SeriesMaximum(const TChartSeries& Series, TIndexRange Range);
// Heart rate, power and slope of a slot over Range from its series; the
// altitude from its samples HacBase, since a vertical move of the curves
// shifts only the profile series, at the km where the profile shows it.
TSectionMaxima SlotMaxima(const TChartSet& Set, int Slot, TIndexRange Range, const THacBase& HacBase);

inline const QString NoVisibleRangeText = QStringLiteral("keinen Darstellungsbereich gefunden");
// A comparison tour is compared with the reference's visible range.
QString NoRefPointsText(int Slot);

struct TSlotStatistics {
    bool Ok = false;
    QString Error;  // for status panel 1
    TIndexRange Range;
    TSectionMaxima Maxima;
    TSectionMaxima RefMaxima;  // comparison slots: the reference's, for the hints
    TRowTexts Row;             // placeholders when the range failed
    TPanelText Energy;         // lbEnergy / lbAddGuyNEnergy; only when Ok
    QString Share;             // stZoom; reference only, when Ok
};

// Recomputes the slot's visible copies for the km range [Km.Lower, Km.Upper]
// from the profile series of Set and fills the row. Slot: the slot's index
// in Set (0 reference); Ref: the reference slot, whose visible copy is
// compared with a comparison slot's. RecMode: the reference's recording mode
// remembered at load. The stops are told apart with the settings the tour
// was read with. A failure leaves the visible copy empty and is told in
// Error.
TSlotStatistics VisibleStatistics(TTourSlot& Slot, int SlotIndex, const TTourSlot& Ref, const TChartSet& Set,
                                  double KmLower, double KmUpper, uint8_t RecMode,
                                  const QLocale& Locale = QLocale());
