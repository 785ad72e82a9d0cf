#include "app/shell/ValuePanel.h"

#include <QPainter>
#include <algorithm>

namespace shell {

namespace {
const int TextMargin = 3;  // left and right of the text, inside the frame
}

TValuePanel::TValuePanel(const QString& Design, int MinimumWidth, const QColor& TextColour, QWidget* Parent)
    : QFrame(Parent), text_(Design), design_(Design)
{
    // A one-pixel frame: the room of the bevel the panel draws itself.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMinimumWidth(MinimumWidth);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, TextColour);
    setPalette(p);
    // Background, frame and text cover the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TValuePanel::setText(const QString& Text)
{
    if (Text == text_)
        return;
    text_ = Text;
    update();
}

QSize TValuePanel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int frame = 2 * frameWidth();
    return {std::max(minimumWidth(), fm.horizontalAdvance(design_) + 2 * TextMargin + frame), fm.height() + frame};
}

QSize TValuePanel::minimumSizeHint() const
{
    return {minimumWidth(), sizeHint().height()};
}

void TValuePanel::paintEvent(QPaintEvent*)
{
    // White, a lowered bevel (shadow above and left, light below and right)
    // and the value: drawn here in one go, as cheap as a panel can be.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Midlight));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignCenter, text_);
}

}  // namespace shell
