#pragma once
// Texts of the statistics panels above the charts, and the refilter of the
// visible range that the idle cycles run: widget-free, the window only shows
// the results.
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "app/common/DisplayText.h"
#include "app/slots/TourSlots.h"
#include "calc/CalcSettings.h"

// The value panels of a statistics row, in row order (pnDistZ .. pnMaxSlopeZ
// and their "Add1"/"Add2" twins).
enum TStatPanel {
    spDist, spRideTime, spAveSpeed, spUphill, spAveVUphill, spAveHR, spAvePower, spAveSlope,
    spMaxHR, spMaxPower, spMaxSlope, spCount
};
// The plain title a panel's hint shows ("Distanz", ...).
QString PanelTitle(TStatPanel Panel);
// What a panel shows when its range could not be computed ("---,-- km", ...).
QString PanelPlaceholder(TStatPanel Panel);

// Title + " (" + sign + |Delta| with Decimals + Unit + ")".
QString DifferenceHint(const QString& Title, double Delta, int Decimals, const QString& Unit,
                       const QLocale& Locale = QLocale());

struct TPanelText {
    QString Text;
    QString Hint;  // empty: the panel keeps its hint
    bool operator==(const TPanelText&) const = default;
};

// The largest value of a series over a range of points and the km where it
// lies; 0 (at km 0) when no value is above 0.
struct TSeriesMaximum {
    double Value = 0;
    double Km = 0;
    bool operator==(const TSeriesMaximum&) const = default;
};
// Of the slot's heart-rate, power, slope and profile series.
struct TSectionMaxima {
    TSeriesMaximum HR, Power, Slope, Altitude;
};

// One statistics row; a panel without text keeps what it shows.
using TRowTexts = std::array<std::optional<TPanelText>, spCount>;
// The reference row of the visible range (the average heart rate comes
// with the refilter).
TRowTexts RefRowTexts(const TTourInfo& Visible, const TSectionMaxima& Max, const QLocale& Locale = QLocale());
// A comparison row: its values, the differences to the reference in the hints.
TRowTexts AddRowTexts(const TTourInfo& Visible, const TSectionMaxima& Max, const TTourInfo& RefVisible,
                      const TSectionMaxima& RefMax, const QLocale& Locale = QLocale());
// Every panel its placeholder and its plain title as hint.
TRowTexts FailedRowTexts();
// stZoom: the visible share of the tour, "23 %".
QString ShareText(int VisibleSamples, int AllSamples, const QLocale& Locale = QLocale());

// The average heart rate and power of one statistics row; a comparison row
// (Ref not null) also gets the differences to the reference in its hints.
struct TAveragePanels {
    TPanelText AveHR, AvePower;
};
TAveragePanels AveragePanels(const TTourInfo& Visible, const TTourInfo* RefVisible);

// The visible-range refilter of one slot: the heart rates of its visible
// copy are filtered again (with the reference's recording mode). Nothing to
// show (none) when the copy holds fewer than two samples: its range could
// not be computed and the row keeps its placeholders. A filter error is
// raised as "Hinzugefügter Exception-Block für FilterInvalidHeartRates in
// MyIdle()\r\nReason: \r\n" + its message.
std::optional<TAveragePanels> RefilterVisibleRange(TTourSlot& Slot, const TTourInfo* RefVisible, uint8_t RecMode,
                                                   const TCalcSettings& Filter);
// Every loaded slot in order; rows of slots that are not loaded stay empty.
struct TRefilteredRows {
    std::array<bool, 3> Filled{};
    std::array<TAveragePanels, 3> Rows;
};
TRefilteredRows RefilterVisibleRanges(TTourSlots& Slots, const TCalcSettings& Filter);
