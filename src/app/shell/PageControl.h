#pragma once
// The main window's pages. A tab widget lays out its tab bar and page frame
// again, and repaints itself whole, whenever something on a page asks for a
// new layout, which a label does for every new text. Here such a request
// goes through only when it can change the tab widget's own layout or the
// window's: the tab bar's size or the pages' size limits. (The pages'
// preferred size moves nothing: the page control takes the room the window
// leaves it.)
#include <QSize>
#include <QTabWidget>
#include <optional>

namespace shell {

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;

protected:
    bool event(QEvent* Event) override;

private:
    struct TLimits {
        QSize TabBar, PagesMinimum, PagesMaximum, Size;
        bool operator==(const TLimits&) const = default;
    };
    TLimits Limits() const;
    std::optional<TLimits> laidOut_;  // at the last layout that went through
};

}  // namespace shell
