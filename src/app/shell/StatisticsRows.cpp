/*
 * Builds three rows of value panels from constant tables and later writes texts and tool tips into
 * them. The constructor creates all the widgets, indexed by slot and panel, and ends with only the
 * first row showing. After that ShowRow hands each text that is present to ShowPanel, while
 * ShowRows switches the comparison rows and sets the height of the whole frame.
 */
#include "app/shell/StatisticsRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace shell {

namespace {

struct TPanelSpec {
    const char* Name;
    const char* Design;  // caption at design time
    int Width;
};
// Entries stand in the order of TStatPanel: the constructor casts the index to that type for the
// tool tip, and ShowPanel finds a panel by it.
const TPanelSpec kPanels[spCount] = {
    {"pnDistZ", "---.-- km", 80},   {"pnRideTimeZ", "--:--:-- h", 80}, {"pnAveSpeedZ", "--.- km/h", 76},
    {"pnUphillZ", "---- Hm", 66},   {"pnAveVUphillZ", "---- Hm/h", 76}, {"pnAveHRZ", "--- bpm", 66},
    {"pnAvePowerZ", "--- W", 58},   {"pnAveSlopeZ", "--.- %", 58},     {"pnMaxHRZ", "--- bpm", 66},
    {"pnMaxPowerZ", "--- W", 58},   {"pnMaxSlopeZ", "--.- %", 58},
};

// Hints with line breaks as the tool tips show them.
QString OnScreen(const QString& hint)
{
    return QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const char* kRowNames[3] = {"pnGraphData", "pnGraphDataAdd1", "pnGraphDataAdd2"};
const char* kSuffix[3] = {"", "Add1", "Add2"};
const char* kRowCaption[3] = {"Referenz", "Vergleich 1", "Vergleich 2"};
const char* kRowColour[3] = {"#8000FF", "#FF8000", "#0000FF"};

}  // namespace

TStatisticsRows::TStatisticsRows(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnGraphDataContainer"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(1);
    // Follows the font and has to be set before the loop and ShowRows use it; a font height of 16
    // gives rows of 23 pixels.
    rowHeight_ = fontMetrics().height() + 7;
    for (int s = 0; s < 3; ++s) {
        TStatisticsRow& r = Rows[s];
        r.Row = new QFrame(this);
        r.Row->setObjectName(QString::fromLatin1(kRowNames[s]));
        r.Row->setFixedHeight(rowHeight_);
        auto* h = new QHBoxLayout(r.Row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(3);
        r.Caption = new QLabel(QString::fromUtf8(kRowCaption[s]), r.Row);
        r.Caption->setFixedWidth(78);
        r.Caption->setStyleSheet(QStringLiteral("color:%1; font-weight:bold;").arg(QLatin1String(kRowColour[s])));
        h->addWidget(r.Caption);
        for (int p = 0; p < spCount; ++p) {
            // The "Max:" label sits only in the layout, not in Panels, so the panel indices stay
            // unbroken.
            if (p == spMaxHR) {
                auto* max = new QLabel(QStringLiteral("Max:"), r.Row);
                max->setStyleSheet(QStringLiteral("font-weight:bold; margin-left:8px;"));
                h->addWidget(max);
            }
            auto* l = new TValuePanel(QString::fromUtf8(kPanels[p].Design), kPanels[p].Width,
                                      QColor(QLatin1String(kRowColour[s])), r.Row);
            // Slot 0 has an empty suffix, so the first panel is "pnDistZ" there and "pnDistZAdd1"
            // in slot 1.
            l->setObjectName(QString::fromLatin1(kPanels[p].Name) + QLatin1String(kSuffix[s]));
            l->setToolTip(PanelTitle(static_cast<TStatPanel>(p)));
            r.Panels[p] = l;
            h->addWidget(l, 1);
        }
        v->addWidget(r.Row);
    }
    ShowRows(1, false, false);
}

void TStatisticsRows::ShowRow(int slot, const TRowTexts& texts)
{
    for (int p = 0; p < spCount; ++p)
        if (texts[p])
            ShowPanel(slot, static_cast<TStatPanel>(p), *texts[p]);
}

// Neither index is checked: slot has to be 0 to 2 and panel below spCount.
void TStatisticsRows::ShowPanel(int slot, TStatPanel panel, const TPanelText& text)
{
    TValuePanel* l = Rows[slot].Panels[panel];
    l->setText(text.Text);
    if (!text.Hint.isEmpty())
        l->setToolTip(OnScreen(text.Hint));
}

void TStatisticsRows::ShowRows(int rows, bool add1, bool add2)
{
    Rows[1].Row->setVisible(add1);
    Rows[2].Row->setVisible(add2);
    // The height follows rows alone, so rows has to agree with the two flags. Two rows of 23
    // pixels give 2 * 24 + 4 = 52.
    setFixedHeight(rows * (rowHeight_ + 1) + 4);
}

}  // namespace shell
