#pragma once
// Tick labels in a fixed number format (see FormatFloat) in the user's
// locale.
#include <qcustomplot.h>

#include "app/charts/ChartScaling.h"

class TAxisFormatTicker : public QCPAxisTicker {
public:
    explicit TAxisFormatTicker(QString Format) : format_(std::move(Format)) {}

protected:
    QString getTickLabel(double Tick, const QLocale&, QChar, int) override {
        return FormatFloat(format_, Tick, QLocale());
    }

private:
    QString format_;
};
