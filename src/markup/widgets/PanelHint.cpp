/*
 * Shows lines of markup text in a small framed panel. AddText lays them out on the canvas and
 * paintEvent replays them, so a repaint needs no new layout. The panel colour lives in the
 * renderer's defaults. FitHeight belongs after the last AddText, because adding text does not
 * resize the panel.
 */
#include "markup/widgets/PanelHint.h"

#include "markup/MarkupPlacement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TPanelHint::TPanelHint(QWidget* Parent)
    : QFrame(Parent), canvas_(PanelDialect(), PanelDefaults()) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Without tracking, Qt reports moves only while a button is held, and MouseMoved would stay
    // silent on plain hovering.
    setMouseTracking(true);
    resize(10, 10);
    hide();
}

void TPanelHint::SetColor(const QColor& Colour) {
    TMarkupDefaults d = canvas_.Renderer().Defaults();
    d.Background = Colour;
    canvas_.Renderer().SetDefaults(d);
    update();
}

void TPanelHint::Clear() {
    canvas_.Clear();
    update();
}

int TPanelHint::AddText(const QString& Text, const QColor& Colour, TFontStyles Style) {
    const QColor colour = Colour.isValid() ? Colour : palette().color(QPalette::WindowText);
    TMarkupRenderer& r = canvas_.Renderer();
    const TFontStyles oldStyle = r.Font.Style;
    const QColor oldColour = r.Font.Color;
    const QColor oldBackground = r.Background;
    r.Font.Color = colour;
    r.Font.Style = Style;
    r.Background = Color();
    canvas_.AddText(Text);
    r.Font.Style = oldStyle;
    r.Font.Color = oldColour;
    r.Background = oldBackground;

    const int lineHeight = canvas_.Metrics().TextHeight(r.Font);
    update();
    return lineHeight > 0 ? r.Y / lineHeight : 0;
}

void TPanelHint::FitHeight() { resize(width(), canvas_.Bottom() + 4); }

QRect TPanelHint::PlacementFor(QPoint Wanted) const {
    const QWidget* parent = parentWidget();
    if (!parent) return QRect(Wanted, size());
    const QScreen* screen = parent->screen();
    const QRect screenRect = screen ? screen->geometry() : QRect(QPoint(), parent->size());
    return PanelPlacement(Wanted, size(), parent->size(), parent->mapToGlobal(QPoint(0, 0)), screenRect);
}

void TPanelHint::MoveTo(QPoint Wanted) {
    if (Wanted != pos()) setGeometry(PlacementFor(Wanted));
}

void TPanelHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Color());
    canvas_.Paint(p);
    // Drawn last so that the fill and the runs do not cover the border.
    drawFrame(&p);
}

void TPanelHint::mouseMoveEvent(QMouseEvent* Event) {
    emit MouseMoved(mapToParent(Event->position().toPoint()));
    QFrame::mouseMoveEvent(Event);
}
