#pragma once
// A small panel over a chart that shows lines of markup text (the cross-hair
// and the additional information windows). It starts hidden, 10 x 10 px, in
// the hint colour with a raised border; the owner adds lines, fits the
// height and moves it.
#include "markup/MarkupCanvas.h"

#include <QFrame>

class TPanelHint : public QFrame {
    Q_OBJECT
public:
    explicit TPanelHint(QWidget* Parent = nullptr);

    // Empties the panel; the next line starts at (3, 1).
    void Clear();

    // Draws Text (one or more CR LF separated lines) below the previous
    // ones, in Colour (invalid: the window text colour) and Style on the
    // panel colour; colour, style and background return afterwards, size
    // and font name stay. Returns the number of lines since Clear.
    int AddText(const QString& Text, const QColor& Colour = QColor(), TFontStyles Style = 0);
    // The runs drawn since Clear.
    const std::vector<TMarkupLine>& Lines() const { return canvas_.Lines(); }

    // Height := bottom of the last line + 4.
    void FitHeight();

    // Places the panel for a wanted position in its parent unless it is
    // already there; PlacementFor gives that rectangle without moving.
    void MoveTo(QPoint Wanted);
    QRect PlacementFor(QPoint Wanted) const;

    // The panel colour (hint colour at creation).
    QColor Color() const { return canvas_.Renderer().Defaults().Background; }
    void SetColor(const QColor& Colour);

signals:
    // Mouse moves over the panel, in the parent's coordinates, so the chart
    // below can go on following the pointer.
    void MouseMoved(QPoint ParentPos);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    TMarkupCanvas canvas_;
};
