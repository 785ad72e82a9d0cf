#pragma once
// The text picture over a pie of the heart-rate zone window: the rider, the
// basis of the zones and their limits, drawn with the markup language. It
// lets the mouse through to the chart below.
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "app/slots/HRZoneTexts.h"
#include "markup/MarkupCanvas.h"

class TZoneInfoImage : public QWidget {
    Q_OBJECT
public:
    explicit TZoneInfoImage(QWidget* Parent);
    // Draws the calls anew from (1, 1) and takes the size of what was drawn;
    // the same calls again change nothing.
    void SetTexts(const std::vector<TZoneInfoText>& Texts);
    const std::vector<TMarkupLine>& Lines() const { return canvas_.Lines(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TMarkupCanvas canvas_;
    std::vector<TZoneInfoText> texts_;
    // The picture as drawn: the chart below repaints it at every replot.
    QPixmap picture_;
};
