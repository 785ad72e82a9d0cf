#pragma once
// The four linked charts of the page "Grafik und Auswertung": ctMain (altitude
// profile with slope and markers), ctHR, ctPower and ctFitness, stacked with
// splitters. The series live in a TChartSet (data); this widget draws them
// with QCustomPlot and keeps the km ranges of the four charts equal.
//
// Usage by the main window:
//   ShowSlot(SlotRef, ...) after every reference load (clears all series),
//   ShowSlot(SlotAdd1/2, ...) after a comparison load, ClearSlot() on delete,
//   ApplyVisibility() from the command-state update, SetAutoScale() from the
//   two scaling commands, ApplyOptions() after the options dialog,
//   ResetZoom() to show whole tours.
// Every operation that changes what is drawn queues one replot; each replot
// of the profile chart, whatever caused it, ends in one run of Cascade().
#include <QWidget>
#include <array>
#include <optional>

#include "app/charts/AfterDrawCascade.h"
#include "app/charts/ChartLayout.h"
#include "app/charts/ChartScaling.h"
#include "app/charts/ChartSeries.h"
#include "app/charts/ChartVisibility.h"
#include "app/charts/ExtremeMarkers.h"
#include "app/charts/PlotGeometry.h"
#include "app/charts/SeriesBuilders.h"

class QCustomPlot;
class QCPAbstractPlottable;
class QScrollArea;
class QCPTextElement;
class QSplitter;
class QTimer;
class TChartOverlay;

class TMainCharts : public QWidget {
    Q_OBJECT
public:
    explicit TMainCharts(QWidget* parent = nullptr);
    ~TMainCharts() override;

    QCustomPlot* Chart(TChartId Id) const;
    // The chart's series as data (read by statistics, moving, nearest point).
    const TChartSet& Series() const { return set_; }

    // The steps that follow every redraw of the profile chart. The charts
    // register their own range synchronisation; views register theirs.
    TAfterDrawCascade& Cascade() { return cascade_; }

    // Builds every series of a slot (0 Ref, 1 Add1, 2 Add2) from its tour.
    // The reference clears all series first and sets the profile title to the
    // tour name. HRmax/HRrest: the rider's "MaxPuls"/"Ruhepuls". The result
    // tells the main window how the "Puls"/"Effektivität" switches follow;
    // the charts apply it to their own visibility already.
    TSlotSeriesResult ShowSlot(int Slot, const THacBase& HacBase, const TTourInfo& TourInfo,
                               const TBikerInfo& BikerInfo, const TChartSeriesOptions& Options, int HRmax,
                               int HRrest);
    // Empties the slot's series (the reference: every series). The result
    // tells how the "Puls"/"Effektivität" switches follow the tours left.
    TSlotSeriesResult ClearSlot(int Slot);
    void ClearAll();

    // km by which the slot's curves are moved (from its profile series).
    double ShiftOffset(int Slot) const;
    // Moves all the slot's curves so that their shift becomes Km.
    void SetShiftOffset(int Slot, double Km);

    // Refills after the switches or values they depend on changed; the
    // points take the data sets' own km (a shift is not re-applied).
    // Comparison tour: heart rate and power as trend or plain per Options
    // (the trend switches).
    TSlotSeriesResult RefillComparisonCurves(int Slot, const THacBase& HacBase,
                                             const TChartSeriesOptions& Options);
    // Reference: zone-coloured heart rate and its trend (new zones, filter).
    TSlotSeriesResult RefillRefHeartRate(const THacBase& HacBase, const TChartSeriesOptions& Options);
    // A rider's weight changed: the power series (the reference also its
    // trend, a comparison tour as trend or plain per Options) keep their
    // moved km position.
    void RefillPowerSeries(int Slot, const THacBase& HacBase, const TChartSeriesOptions& Options);
    // "gefilterte Pulswerte" was switched and the reference samples filtered
    // again: refills the heart-rate series of the loaded slots (Tours[i] null
    // for a slot not loaded) and keeps each slot's heart-rate curve at its
    // moved km position; the reference trend is refilled unmoved.
    TSlotSeriesResult RefillHeartRateView(const std::array<const THacBase*, SlotCount>& Tours,
                                          const TChartSeriesOptions& Options);

    // The extreme-value markers of a slot, filled anew from its samples; or
    // none.
    void ShowExtremeMarkers(int Slot, const THacBase& HacBase, const TExtremeChoice& Choice);
    void ClearExtremeMarkers(int Slot);

    // Grid lines and the fixed ranges of the standard scaling.
    void ApplyOptions(const TChartSeriesOptions& Options);
    // View switches: which charts, series and right axes are shown.
    void ApplyVisibility(const TChartVisibility& Vis);
    const TChartVisibility& Visibility() const { return vis_; }
    // The user's wishes for "Puls" and "Effektivität" (kept when a tour
    // without heart rates switches the charts off).
    void SetHRChartWishes(const THRChartWishes& Wishes) { wishes_ = Wishes; }
    const THRChartWishes& HRChartWishes() const { return wishes_; }

    // Checked state of "gefilterte Pulswerte" for the shown reference tour
    // and the current km range (false without a reference tour).
    bool FilteredHRViewChecked() const;

    // "Skalierung automatisch" (true) or "Skalierung Standard" (false).
    void SetAutoScale(bool Auto);
    bool AutoScale() const { return autoScale_; }

    // Gives the other three charts the km range of the given chart.
    void SyncChartRanges(TChartId Source = ctMain);
    // "Total": the whole km range of all loaded tours in every chart, the
    // vertical axes back to their scaling (automatic: the range of the
    // values).
    void ResetZoom();
    void SetKmRange(double Lower, double Upper);
    // Zooms the profile chart onto a km range and an altitude range (a
    // climb); the altitude stays until the next ResetZoom.
    void ZoomTo(const TValueRange& Km, const TValueRange& Altitude);
    TValueRange KmRange() const;
    // Zooms or pans the left axis of a chart (the altitude axis of ctMain);
    // the range stays until the next ResetZoom or, in the lower charts, the
    // next scaling command.
    void SetValueRange(TChartId Chart, const TValueRange& Range);
    // Pixels and values of a chart's plot area as drawn last.
    TPlotGeometry Geometry(TChartId Chart) const;

    // Moves every linked series of a slot along the km axis by Dx and its
    // profile and markers by Dy along the altitude axis.
    void MoveSlot(int Slot, double Dx, double Dy);
    // A grabbed profile curve stands out: comparison tours wider in yellow
    // or aqua, the reference in purple.
    void SetGrabHighlight(int Slot, bool On);
    // The crosshair and the drag rectangle of a chart.
    TChartOverlay* Overlay(TChartId Chart) const { return overlays_[Chart]; }

    // Chart stack.
    const TChartHeights& Heights() const { return heights_; }
    void SetHeights(const TChartHeights& Heights);
    void ArrangeCharts();
    int ProfileChartHeight() const;
    // Least height of each chart: its least plot area (ProfilePlotHeight,
    // SqueezedChartHeight) with the axes and rows around it.
    TChartMinima LeastHeights() const;
    // The page is too low for the shown charts: the stack scrolls.
    bool StackScrolls() const;

    // Title line of a chart.
    void SetChartTitle(TChartId Id, const QString& Text, bool Visible);
    TChartTitle ChartTitle(TChartId Id) const { return set_.Titles[Id]; }

    // Replots at once (tests, printing, benchmarks).
    void ReplotNow();

private:
    // Pushes the series into the charts and queues a replot.
    void Redraw();
    // Titles and switches from the outcomes of all slots on screen.
    TSlotSeriesResult FollowShownTours();
    struct TChartView;
    void BuildChart(TChartId Id);
    void SyncPlottables(TChartId Id);
    void ApplyScaling();
    void ApplyScaling(TChartId Chart);
    void ApplyTitles();
    void FitAxisTitle(TChartId Id);
    void ApplyGrid();
    void OnBottomRangeChanged(TChartId Id);
    void StoreHeights();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    TChartSet set_;
    TAfterDrawCascade cascade_;
    QTimer* cascadeTimer_ = nullptr;
    // Left axes set by a zoom; the altitude axis of ctMain among them.
    std::array<std::optional<TValueRange>, ChartCount> valueZoom_{};
    std::array<TChartOverlay*, ChartCount> overlays_{};
    // Colour and width of a profile curve before its grab highlight.
    std::array<std::pair<QColor, int>, SlotCount> beforeHighlight_{};
    std::array<TSlotChartOutcome, SlotCount> outcomes_{};
    TChartVisibility vis_;
    THRChartWishes wishes_;
    TChartSeriesOptions options_;
    TChartHeights heights_;
    TChartMinima minima_;  // of the last arrangement
    bool autoScale_ = true;
    bool syncing_ = false;
    bool arranged_ = false;
    std::array<THacBase, SlotCount> tours_;  // shares of the shown tours (shift offsets)
    std::array<QCustomPlot*, ChartCount> charts_{};
    std::array<QCPTextElement*, ChartCount> titles_{};
    std::array<bool, ChartCount> axisAuto_{true, true, true, true};  // scaled axis automatic
    bool arranging_ = false;
    std::array<std::vector<QCPAbstractPlottable*>, ChartCount> plottables_;
    QScrollArea* scroll_ = nullptr;  // around the stack
    QSplitter* outer_ = nullptr;  // ctMain | lower
    QSplitter* lower_ = nullptr;  // ctHR | inner
    QSplitter* inner_ = nullptr;  // ctPower | ctFitness
};
