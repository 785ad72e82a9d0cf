/*
 * Switches the underline in the label's own font as the pointer enters and leaves, and hands the
 * address kept since construction to the desktop on a left click; the handlers also pass their
 * events on to QLabel.
 */
#include "windows/AboutBox/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

TLinkLabel::TLinkLabel(const QString& Text, QUrl Url, QWidget* Parent) : QLabel(Text, Parent), url_(std::move(Url))
{
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setToolTip(url_.toString(QUrl::PrettyDecoded));
}

void TLinkLabel::SetUnderlined(bool On)
{
    QFont f = font();
    f.setUnderline(On);
    setFont(f);
}

void TLinkLabel::enterEvent(QEnterEvent* Event)
{
    SetUnderlined(true);
    QLabel::enterEvent(Event);
}

void TLinkLabel::leaveEvent(QEvent* Event)
{
    SetUnderlined(false);
    QLabel::leaveEvent(Event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    // Letting go outside the label cancels the click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        QDesktopServices::openUrl(url_);
    QLabel::mouseReleaseEvent(Event);
}
