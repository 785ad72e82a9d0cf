/*
 * Compares a snapshot of the size limits with the one kept from the last layout request that went
 * through, and swallows the request when the two are equal.
 */
#include "app/shell/PageControl.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>

namespace shell {

TPageControl::TLimits TPageControl::Limits() const
{
    const QWidget* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pages)
        return {tabBar()->sizeHint(), {}, {}, size()};
    return {tabBar()->sizeHint(), pages->minimumSizeHint(), pages->maximumSize(), size()};
}

bool TPageControl::event(QEvent* Event)
{
    if (Event->type() == QEvent::LayoutRequest) {
        const TLimits now = Limits();
        // laidOut_ starts empty and so equals no snapshot: the first request goes through.
        if (laidOut_ == now)
            return true;  // nothing of the tab widget's layout changes
        laidOut_ = now;
    }
    return QTabWidget::event(Event);
}

}  // namespace shell
