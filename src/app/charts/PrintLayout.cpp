/*
 * Builds the footer texts and the layout area of a printed chart purely from the arguments.
 */
#include "app/charts/PrintLayout.h"

namespace {
const QString kSeparator = QStringLiteral("     ");
}

QStringList PrintFooterLines(int Mode, const TPrintFigures& F) {
    if (Mode == PrintNeutral) return {QStringLiteral("Distanz: ") + F.Distance + kSeparator + QStringLiteral("Bergauf: ") + F.Uphill};
    if (Mode == PrintPersonal)
        return {QStringLiteral("Distanz: ") + F.Distance + kSeparator + QStringLiteral("Zeit: ") + F.RideTime +
                    kSeparator + QStringLiteral("Schnitt: ") + F.AveSpeed,
                QStringLiteral("Bergauf: ") + F.Uphill + kSeparator + QStringLiteral("Steigrate: ") + F.ClimbRate +
                    kSeparator + QStringLiteral("durchschn. Steigung: ") + F.AveSlope};
    return {};
}

int PrintDetailValue(int SliderPosition) { return -(SliderPosition + 1); }

QSizeF PrintLogicalSize(QSize Chart, int PrintResolution, QSizeF Page) {
    // A resolution of -51 widens a chart of 800 pixels to 800 * 1.51 = 1208.
    const double width = Chart.width() * (1.0 - PrintResolution / 100.0);
    // The page width is a divisor below, and a resolution of 100 or more would leave no width;
    // such input gives an invalid QSizeF.
    if (Page.width() <= 0 || Page.height() <= 0 || width <= 0) return {};
    return {width, width * Page.height() / Page.width()};
}
