#pragma once
// The program's hint window for the extended help hints: a frameless
// tool-tip window in the hint colour that draws a markup text and takes the
// size of what it drew.
#include "markup/MarkupCanvas.h"

#include <QWidget>

class TMyHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMyHintWindow(QWidget* Parent = nullptr);

    // Lays out Text from (2, 1), then shows the window at Rect's top-left
    // corner (moved onto the screen if needed) with width = widest line + 4
    // and height = the y below the last line + 4 (descenders and frame).
    // Rect's size is not used.
    void ActivateHint(const QRect& Rect, const QString& Text);

    // The runs of the hint shown last.
    const std::vector<TMarkupLine>& Lines() const { return canvas_.Lines(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TMarkupCanvas canvas_;
    QColor fill_;
};
