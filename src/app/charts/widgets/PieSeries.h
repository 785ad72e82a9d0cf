#pragma once
// A pie in a QCustomPlot, as the analysis windows show one: slices in their
// colours with a mark each (label and share), seen from above at a slant,
// so its outline is an ellipse with a shallow side below; the largest slice
// is pulled out a little. Its two radii, its rotation and its offset from
// the middle are the user's to change (wheel and right-button drag).
#include <QColor>
#include <QFontMetricsF>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <qcustomplot.h>
#include <vector>

class TPieSeries : public QCPLayerable {
    Q_OBJECT
public:
    struct TSlice {
        double Value = 0;
        QString Mark;
        QColor Colour;
        bool operator==(const TSlice&) const = default;
    };

    explicit TPieSeries(QCustomPlot* Plot);

    void SetSlices(std::vector<TSlice> Slices);
    const std::vector<TSlice>& Slices() const { return slices_; }
    void SetSliceColour(size_t Index, const QColor& Colour);

    // The pie and its marks stay inside the plot less these margins.
    void SetMargins(const QMargins& Margins) { margins_ = Margins; }
    const QMargins& Margins() const { return margins_; }
    // Radii in pixels; 0 fits the pie into its area.
    void SetRadii(int X, int Y);
    int XRadius() const;
    int YRadius() const;
    // Degrees counter-clockwise where the first slice starts, 0..359.
    void SetRotation(int Degrees) { rotation_ = ((Degrees % 360) + 360) % 360; }
    int Rotation() const { return rotation_; }
    // Shift of the whole pie from the middle of its area.
    void SetOffset(QPoint Offset) { offset_ = Offset; }
    QPoint Offset() const { return offset_; }
    // Share of the radius by which the largest slice is pulled out.
    void SetExplode(double Share) { explode_ = Share; }
    void SetMarkFont(const QFont& Font);
    // The line from a slice to its mark; dark by default.
    void SetMarkLineColour(const QColor& Colour) { markLine_ = Colour; }

    // The ellipse's centre and radii as drawn.
    QRectF TopRect() const;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* Painter) const override;
    void draw(QCPPainter* Painter) override;

private:
    QRect Area() const;
    int Depth() const;
    int FittedXRadius() const;
    // Where slice I starts and how far it goes, degrees counter-clockwise.
    std::pair<double, double> Span(size_t I) const;
    QPointF Shift(size_t I, const QRectF& Top) const;
    void DrawSide(QCPPainter* Painter, const QRectF& Top, double From, double To, const QColor& Colour) const;
    struct TMark {
        size_t Slice = 0;
        QPointF Edge, Anchor;  // the line from the slice to the box
        QRectF Box;
    };
    std::vector<TMark> Marks(const QRectF& Top) const;
    void DrawMark(QCPPainter* Painter, const TMark& Mark) const;

    std::vector<TSlice> slices_;
    double total_ = 0;
    int largest_ = -1;
    QMargins margins_;
    int xRadius_ = 0, yRadius_ = 0;
    int rotation_ = 0;
    QPoint offset_;
    double explode_ = 0.15;
    QFont markFont_;
    QFontMetricsF markMetrics_{markFont_};
    QColor markLine_{0x40, 0x40, 0x40};
};
