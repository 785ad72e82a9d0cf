/*
 * Paints the start window's banner into an image: a horizontal run of colours first, then the
 * texts on top, since the opaque gradient would cover anything drawn earlier. The gradient works
 * on any painter and rectangle and leaves the painter's state as it found it. Text positions are
 * computed from the measured font sizes, so each font is set before its text is measured.
 */
#include "app/shell/StartBanner.h"

#include <QFontMetrics>
#include <QPainter>

#include "data/Numbers.h"
#include "data/RovantaError.h"
#include "markup/MarkupFonts.h"

namespace shell {

namespace {

const QString kNews = QStringLiteral(
    "ews   -   news   -   news   -   news   -   news   -   news   -   news   -   news   -   news   -   news   -   "
    "news   -   news   -");

QFont BannerFont(int Points, bool Bold)
{
    return MarkupQFont(TMarkupFont{QStringLiteral("Tahoma"), Points, Qt::black, Bold ? TFontStyles(fsBold) : TFontStyles(0)});
}

int Channel(int From, int To, int I, int Width)
{
    return static_cast<int>(RoundHalfEvenInt(From + I * static_cast<double>(To - From) / Width));
}

// Text with its top-left corner at (X, Y).
void TextAt(QPainter& P, int X, int Y, const QString& Text)
{
    // The oversized box keeps the text from being wrapped or shifted by alignment.
    P.drawText(QRect(X, Y, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text);
}

}  // namespace

void DrawMultiColourGradient(QPainter& Canvas, const QRect& Rect, const std::vector<QColor>& Colours)
{
    if (Colours.size() < 2)
        throw ERovanta("At least array with 2 TColor-elements required");
    // right is exclusive, unlike QRect::right(), which is one less.
    const int left = Rect.left(), right = Rect.left() + Rect.width();
    if (right <= left)
        return;
    const int bands = static_cast<int>(Colours.size()) - 1;
    // Whole pixels per band: 400 pixels and six colours give five bands of 80. At least 1, because
    // Channel divides by it.
    const int w = std::max(1, (right - left) / bands);
    Canvas.save();
    // Each band covers [x0, x0 + w); its lines are two pixels wide and
    // reach one pixel left of where they stand, so no line spills over the
    // bands' right end.
    Canvas.setClipRect(QRect(left, Rect.top(), std::min(bands * w, right - left), Rect.height()), Qt::IntersectClip);
    for (int k = 0; k < bands; ++k) {
        const QColor a = Colours[static_cast<size_t>(k)], b = Colours[static_cast<size_t>(k + 1)];
        const int x0 = left + k * w;
        // i includes w, so a band ends in exactly its second colour; the next band starts by
        // painting the same two pixels in that colour.
        for (int i = 0; i <= w; ++i) {
            const QColor c(Channel(a.red(), b.red(), i, w), Channel(a.green(), b.green(), i, w),
                           Channel(a.blue(), b.blue(), i, w));
            Canvas.fillRect(QRect(x0 + i - 1, Rect.top(), 2, Rect.height()), c);
        }
    }
    Canvas.restore();
}

void DrawStartBanner(QImage& Image, const QString& Title, const QString& Line1, const QString& Line2)
{
    QPainter p(&Image);
    const int w = Image.width(), h = Image.height();
    DrawMultiColourGradient(p, Image.rect(),
                            {QColor(89, 89, 255), QColor(128, 128, 128), QColor(205, 237, 254), QColor(255, 255, 255),
                             QColor(244, 167, 23), QColor(255, 251, 240)});
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setFont(BannerFont(8, false));
    p.setPen(Qt::blue);
    const int newsHeight = QFontMetrics(p.font()).height();
    TextAt(p, 1, 1, kNews);
    TextAt(p, 1, h - newsHeight - 1, kNews);

    p.setFont(BannerFont(20, true));
    p.setPen(Qt::black);
    const QFontMetrics title(p.font());
    TextAt(p, w / 2 - title.horizontalAdvance(Title) / 2, h / 2 - title.height() / 2, Title);

    p.setFont(BannerFont(6, false));
    const QFontMetrics small(p.font());
    // Both small lines are centred 30 pixels from the right edge: a text 40 wide runs from w - 50
    // to w - 10.
    TextAt(p, w - small.horizontalAdvance(Line1) / 2 - 30, h / 2, Line1);
    TextAt(p, w - small.horizontalAdvance(Line2) / 2 - 30, h / 2 + small.height(), Line2);
}

}  // namespace shell
