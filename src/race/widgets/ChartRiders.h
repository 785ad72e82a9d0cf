#pragma once
// The riders' pictures on the profile chart during a race: transparent
// children of the chart that the race moves (the mouse goes through them
// to the chart), each standing on its tour's curve at the rider's km.
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "race/RaceCourse.h"

class QCustomPlot;

class TChartRiderImage : public QWidget {
    Q_OBJECT
public:
    TChartRiderImage(int Slot, QWidget* Chart);
    int Slot() const { return slot_; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const int slot_;
    const QPixmap picture_;
};

class TChartRiders {
public:
    explicit TChartRiders(QCustomPlot* Chart);
    ~TChartRiders();
    TChartRiders(const TChartRiders&) = delete;
    TChartRiders& operator=(const TChartRiders&) = delete;

    // Hidden pictures for the riders of the load state.
    void Create(int LoadState);
    void Release();
    TChartRiderImage* Image(int Slot) const { return images_[static_cast<size_t>(Slot)]; }
    std::array<QSize, 3> Sizes() const;
    // A km and an altitude to the chart's pixels, as its axes map them now.
    std::function<QPointF(double Km, double Altitude)> PixelFunction() const;

    // Each picture at its position of Step; shown while the middle of its
    // lower edge lies within the plot area or 10 px around it.
    void Place(const TAnimStep& Step);
    // The chart was zoomed, panned or resized: the positions of Step anew
    // from its km and altitudes, then placed.
    void Replace(TAnimStep& Step);

private:
    QPointer<QCustomPlot> chart_;
    std::array<QPointer<TChartRiderImage>, 3> images_;
};
