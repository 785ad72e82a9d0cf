#include "app/shell/StatusBar.h"

#include "app/settings/Messages.h"
#include "app/common/FlagScope.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyleOption>

namespace shell {

QString FitPanelText(const QString& text, int panelWidth, int margin,
                     const std::function<int(const QString&)>& width)
{
    const int available = panelWidth - margin;
    if (width(text) < available)
        return text;
    const int limit = available - width(QStringLiteral("..."));
    int taken = 0;
    while (taken < text.size() - 1 && width(text.left(taken)) <= limit)
        ++taken;
    return text.left(taken) + QStringLiteral("...");
}

TTourPosition DescribeTourPosition(int loadState, const QStringList* refList, const QString& refFileName,
                                   const QString& stored2, const QString& stored3)
{
    TTourPosition pos;
    pos.Panel2 = stored2;
    pos.Panel3 = stored3;
    if (!refList || loadState <= 0 || refFileName.isEmpty())
        return pos;
    int index = -1;
    for (int i = 0; i < refList->size() && index < 0; ++i)
        if (refList->at(i).compare(refFileName, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0) {
        pos.Panel2 = QStringLiteral("TUR-Datei nicht im aktuellen Verzeichnis!");
        pos.Panel0 = pos.Panel2;
        pos.Panel0Changed = true;
    } else {
        pos.Panel2 = QStringLiteral("Tour %1/%2").arg(index + 1).arg(refList->size());
    }
    pos.Panel3 = QFileInfo(refFileName).fileName();
    return pos;
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    setMinimumHeight(fontMetrics().height() + 10);
    // The position panel was laid out for a narrower font: it keeps room for
    // its reset text inside the fitting margin.
    Widths[2] = std::max(Widths[2], fontMetrics().horizontalAdvance(QStringLiteral("<Tour --/-->")) + 24);
    Reset();
}

void TStatusBar::SetPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= kPanelCount || Texts[panel] == text)
        return;
    Texts[panel] = text;
    // A text set while the bar paints is drawn by that paint; asking for
    // another one would repaint the bar without end whenever a text is cut
    // to fit (the cut text is stored, the owner sets the whole one again).
    if (!painting_)
        update();
}

void TStatusBar::SetPanelWidth(int panel, int width)
{
    if (panel < 0 || panel >= kPanelCount)
        return;
    Widths[panel] = std::max(0, width);
    update();
}

void TStatusBar::GiveRestToLastPanel()
{
    int others = 0;
    for (int i = 0; i < kPanelCount - 1; ++i)
        others += Widths[i];
    Widths[kPanelCount - 1] = std::max(0, width() - others);
    update();
}

int TStatusBar::PanelAt(int x) const
{
    int left = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        if (x >= left && x < left + Widths[i])
            return i;
        left += Widths[i];
    }
    return -1;
}

void TStatusBar::Reset()
{
    Texts = {StatusReady, QString(), QStringLiteral("<Tour --/-->"), QStringLiteral("<Filename>")};
    update();
}

void TStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    GiveRestToLastPanel();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    if (BeforePaint) {
        TFlagScope painting(painting_);
        BeforePaint();
    }
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    auto width = [&](const QString& s) { return fm.horizontalAdvance(s); };
    // Panel 1 is the platform's plain panel; the others are owner-drawn
    // with their fitting margins.
    const int margins[kPanelCount] = {5, 0, 20, 20};
    int left = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        const int w = i == kPanelCount - 1 ? std::max(Widths[i], this->width() - left) : Widths[i];
        const QRect r(left, 1, w - 2, height() - 2);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        const QString shown = i == 1 ? Texts[i] : FitPanelText(Texts[i], w, margins[i], width);
        if (i != 1)
            Texts[i] = shown;  // the drawn text is the panel's text
        p.setPen(i == 1 && !Texts[i].isEmpty() ? QColor(0xB0, 0, 0) : palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   i == 1 ? fm.elidedText(QString(Texts[i]).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                                          Qt::ElideRight, r.width() - 8)
                          : shown);
        left += w;
    }
}

}  // namespace shell
