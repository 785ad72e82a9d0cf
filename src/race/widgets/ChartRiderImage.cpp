/*
 * Draws one rider's picture as a mouse-transparent child of the chart, sized to its pixmap and
 * hidden until other code positions and shows it.
 */
#include "race/widgets/ChartRiderImage.h"

#include <QPainter>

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
