#pragma once
// The legend of the heart-rate zone window ("reInfo"): one line per zone
// with the colour of its slice, its name and what it means.
#include <QWidget>

class TZoneLegend : public QWidget {
    Q_OBJECT
public:
    explicit TZoneLegend(QWidget* Parent);
    QSize sizeHint() const override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
};
