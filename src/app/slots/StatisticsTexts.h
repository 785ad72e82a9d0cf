#pragma once
// Texts of the statistics panels above the charts, and the refilter of the
// visible range that the idle cycles run: widget-free, the window only shows
// the results.
#include <QString>
#include <array>

#include "app/slots/TourSlots.h"
#include "calc/CalcSettings.h"

// "+" for a positive difference, "-" for a negative one, empty for 0.
QString DifferenceSign(double Delta);
// Title + " (" + sign + |Delta| with Decimals + Unit + ")".
QString DifferenceHint(const QString& Title, double Delta, int Decimals, const QString& Unit);

struct TPanelText {
    QString Text;
    QString Hint;  // empty: the panel keeps its hint
    bool operator==(const TPanelText&) const = default;
};

// The average heart rate and power of one statistics row; a comparison row
// (Ref not null) also gets the differences to the reference in its hints.
struct TAveragePanels {
    TPanelText AveHR, AvePower;
};
TAveragePanels AveragePanels(const TTourInfo& Visible, const TTourInfo* RefVisible);

// The visible-range refilter: the heart rates of each loaded slot's visible
// copy are filtered again (with the reference's recording mode) and the
// rows' average panels follow. Rows of slots that are not loaded stay empty.
// A filter error is raised as "Hinzugefügter Exception-Block für
// FilterInvalidHeartRates in MyIdle()\r\nReason: \r\n" + its message.
struct TRefilteredRows {
    std::array<bool, 3> Filled{};
    std::array<TAveragePanels, 3> Rows;
};
TRefilteredRows RefilterVisibleRanges(TTourSlots& Slots, const TCalcSettings& Filter);
