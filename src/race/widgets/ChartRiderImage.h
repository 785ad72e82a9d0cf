#pragma once
// A rider's picture on the profile chart: a transparent child of the chart
// that the race moves; the mouse goes through it to the chart.
#include <QPixmap>
#include <QWidget>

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
