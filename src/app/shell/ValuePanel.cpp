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
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMinimumWidth(MinimumWidth);
    setAutoFillBackground(true);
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

void TValuePanel::paintEvent(QPaintEvent* Event)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.end();
    QFrame::paintEvent(Event);
    QPainter text(this);
    text.setPen(palette().color(QPalette::WindowText));
    text.drawText(contentsRect(), Qt::AlignCenter, text_);
}

}  // namespace shell
