/*
 * Draws the rider's texts once into a transparent pixmap, which paintEvent then merely copies.
 * SetTexts does the work and also sets the widget's size, which the window reads right afterwards
 * to keep the pie clear of the text.
 */
#include "windows/HeartRateZoneForm/ZoneInfoImage.h"

#include <QPainter>

namespace {

TMarkupDefaults Defaults(const QWidget& Owner) {
    TMarkupDefaults d;
    d.Font = {QStringLiteral("Tahoma"), 8, Owner.palette().color(QPalette::WindowText), 0};
    d.Background = QColor();  // the chart shows through
    return d;
}

}  // namespace

// The default colour comes from the parent's palette, so the parent must not be null.
TZoneInfoImage::TZoneInfoImage(QWidget* Parent) : QWidget(Parent), canvas_(ZoneInfoDialect(), Defaults(*Parent)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(0, 0);
}

void TZoneInfoImage::SetTexts(const std::vector<TZoneInfoText>& Texts) {
    if (Texts == texts_) return;
    texts_ = Texts;
    TMarkupRenderer& r = canvas_.Renderer();
    // The renderer keeps its font and background between calls, so both go back to the defaults
    // before the new texts are added.
    r.Font = r.Defaults().Font;
    r.Background = r.Defaults().Background;
    canvas_.Clear();
    for (const TZoneInfoText& t : Texts) {
        r.Font.Color = t.Colour.isValid() ? t.Colour : palette().color(QPalette::WindowText);
        r.Font.Style = t.Style;
        canvas_.AddText(t.Text);
    }
    const QSize size = Texts.empty() ? QSize(0, 0) : QSize(canvas_.Widest() + 2, canvas_.Bottom() + 3);
    picture_ = QPixmap(size);
    picture_.fill(Qt::transparent);
    // Without texts the pixmap is null, and a painter cannot begin on it.
    if (!size.isEmpty()) {
        QPainter p(&picture_);
        p.setRenderHint(QPainter::TextAntialiasing);
        canvas_.Paint(p);
    }
    resize(size);
    update();
}

void TZoneInfoImage::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, picture_); }
