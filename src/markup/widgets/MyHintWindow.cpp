#include "markup/widgets/MyHintWindow.h"

#include "markup/MarkupPlacement.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
// Width beyond the widest line: the right margin and the frame.
constexpr int kExtraWidth = 4;
// Room below the last line for its descenders and the frame: the last line
// advances by the letter "H" of a font that may be smaller than its text.
constexpr int kExtraHeight = 4;
}  // namespace

TMyHintWindow::TMyHintWindow(QWidget* Parent)
    : QWidget(Parent, Qt::ToolTip | Qt::FramelessWindowHint),
      canvas_(HintWindowDialect(), HintWindowDefaults()),
      fill_(kHintColour) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("MyHintWindow"));
}

void TMyHintWindow::ActivateHint(const QRect& Rect, const QString& Text) {
    canvas_.Clear();
    // The surface takes the background the previous text left.
    fill_ = canvas_.Renderer().Background;
    canvas_.AddText(Text);

    const QRect hint(Rect.topLeft(), QSize(canvas_.Widest() + kExtraWidth, canvas_.Bottom() + kExtraHeight));
    QScreen* screen = QGuiApplication::screenAt(hint.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    setGeometry(screen ? HintPlacement(hint, screen->geometry()) : hint);
    update();
    show();
}

void TMyHintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    canvas_.Paint(p);
    p.setPen(QColor(118, 118, 118));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
