/*
 * Keeps up to three rider pictures on the profile chart and moves them with the race. Create makes
 * them for the loaded slots, and Sizes and PixelFunction supply what is needed to turn a chart
 * point into a picture position. Place applies the positions in a step; Replace first recalculates
 * them from kilometre and altitude.
 */
#include "race/widgets/ChartRiders.h"

#include <QPainter>
#include <qcustomplot.h>

#include "race/HACThreads.h"
#include "race/widgets/RiderPictures.h"

TChartRiderImage::TChartRiderImage(int Slot, QWidget* Chart)
    : QWidget(Chart), slot_(Slot), picture_(RiderPicture(Slot)) {
    setObjectName(QStringLiteral("imgRider%1").arg(Slot));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(picture_.size());
    hide();
}

void TChartRiderImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

TChartRiders::TChartRiders(QCustomPlot* Chart) : chart_(Chart) {}

TChartRiders::~TChartRiders() { Release(); }

// Existing pictures are kept, so a repeated call adds only missing ones. A lower load state
// removes none; that takes Release.
void TChartRiders::Create(int LoadState) {
    if (!chart_) return;
    for (int slot = 0; slot < 3; ++slot)
        if (LoadState >= 10 + 10 * slot && !images_[static_cast<size_t>(slot)])
            images_[static_cast<size_t>(slot)] = new TChartRiderImage(slot, chart_);
}

void TChartRiders::Release() {
    for (QPointer<TChartRiderImage>& image : images_) {
        // If the chart has already deleted its children, the QPointer is null and the delete does
        // nothing.
        delete image.data();
        image = nullptr;
    }
}

std::array<QSize, 3> TChartRiders::Sizes() const {
    std::array<QSize, 3> sizes{};
    for (int slot = 0; slot < 3; ++slot)
        if (images_[static_cast<size_t>(slot)]) sizes[static_cast<size_t>(slot)] = images_[static_cast<size_t>(slot)]->size();
    return sizes;
}

std::function<QPointF(double, double)> TChartRiders::PixelFunction() const {
    // Captures the chart, not this object, and reads the axes at each call.
    return [chart = chart_](double Km, double Altitude) {
        if (!chart) return QPointF();
        return QPointF(chart->xAxis->coordToPixel(Km), chart->yAxis->coordToPixel(Altitude));
    };
}

void TChartRiders::Place(const TAnimStep& Step) {
    if (!chart_) return;
    const QRect near = chart_->axisRect()->rect().adjusted(-10, -10, 10, 10);
    for (int slot = 0; slot < 3; ++slot) {
        TChartRiderImage* image = images_[static_cast<size_t>(slot)];
        if (!image) continue;
        const QPoint pos = Step.Riders[static_cast<size_t>(slot)].ImagePos;
        image->move(pos);
        // The bottom centre decides visibility: a 20 x 30 picture at (100, 50) has its foot at
        // (110, 79).
        const QPoint foot(pos.x() + image->width() / 2, pos.y() + image->height() - 1);
        image->setVisible(near.contains(foot));
        image->raise();
    }
}

void TChartRiders::Replace(TAnimStep& Step) {
    const auto pixel = PixelFunction();
    for (int slot = 0; slot < 3; ++slot) {
        const TChartRiderImage* image = images_[static_cast<size_t>(slot)];
        TRiderStep& r = Step.Riders[static_cast<size_t>(slot)];
        if (image) r.ImagePos = ImagePosition(pixel(r.ChartKm, r.ChartAltitude), image->size());
    }
    Place(Step);
}
