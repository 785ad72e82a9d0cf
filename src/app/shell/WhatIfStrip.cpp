/*
 * Builds the strip's three rider panels and paints the logo beside them. The constructor runs
 * MakeRider for slots 0, 1 and 2; the slot number picks names and colours from parallel tables,
 * and for slot 0 the same call also fills the strip's what-if members. The panel widgets are only
 * created and laid out here, with placeholder texts and no connected signals. ShowPanels then
 * decides which panels take room, and the logo gets the remainder. In the logo, the timer and
 * paintEvent share left_, the picture's left edge.
 */
#include "app/shell/WhatIfStrip.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "app/slots/WhatIfLimits.h"

namespace shell {

namespace {

// The comparison panels have room for the rider's name and the file name;
// the reference panel takes what its questions need in the program's font.
constexpr int kAddPanelWidth = 270;
// Five tables indexed by slot: 0 is the reference rider, 1 and 2 are the comparison riders. Their
// order must agree, or a panel gets another rider's object names or colour.
const char* kPanelNames[3] = {"pnRefGuy", "pnAddGuy1", "pnAddGuy2"};
const char* kNameLabels[3] = {"lbRefGuyName", "lbAddGuy1Name", "lbAddGuy2Name"};
const char* kWeightEdits[3] = {"sedWeightRefGuy", "sedWeightAddGuy1", "sedWeightAddGuy2"};
const char* kEnergyLabels[3] = {"lbEnergy", "lbAddGuy1Energy", "lbAddGuy2Energy"};
const char* kNameColours[3] = {"#FFFFFF", "#DA830E", "#0000FF"};

QToolButton* Toggle(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setAutoRaise(false);
    return b;
}

QSpinBox* Spin(QWidget* parent, const QString& name, int min, int max, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // setValue clamps to the range in force, which is 0 to 99 in a new QSpinBox, so the range
    // comes first: a start value of 120 would otherwise end as 99.
    s->setRange(min, max);
    s->setValue(value);
    s->setFixedWidth(56);
    return s;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A label whose value changes with every zoom keeps the size of its widest
// value in bold, so that the panel around it stays put.
void HoldBoldSize(QLabel* label, const QString& widest, int atLeast)
{
    // Bold is set on a copy of the font for measuring, because a bold style sheet may not have
    // reached the label's own font yet. With atLeast 66, a text 58 pixels wide gives 62 and the
    // label becomes 66 wide; a text of 80 pixels gives 84.
    QFont bold = label->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // A label of fixed size also spares the window a new layout per value.
    label->setFixedSize(std::max(atLeast, fm.horizontalAdvance(widest) + 4), fm.height() + 2);
}

}  // namespace

TLogo::TLogo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgLogo"));
    setToolTip(QStringLiteral("Rovanta"));
    timer_ = new QTimer(this);
    timer_->setInterval(18);
    connect(timer_, &QTimer::timeout, this, [this] {
        // From -450 the edge reaches -2 after 224 ticks; the next tick gives 0 and wraps at once,
        // so a running animation never paints the rest position. One pass takes 225 ticks of 18
        // ms, about 4 seconds.
        left_ += 2;
        if (left_ >= 0)
            left_ = -450;
        update();
    });
}

void TLogo::StartAnimation()
{
    // Begins from the far left even when the animation is running already. The first repaint comes
    // with the first tick.
    left_ = -450;
    timer_->start();
}

void TLogo::StopAnimation()
{
    timer_->stop();
    // With the timer stopped no tick repaints any more, so the rest position needs its own
    // update().
    left_ = 0;
    update();
}

void TLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is 1.5 times the strip's width so that it can slide in.
    const int w = width() * 3 / 2;
    // The gradient is anchored at left_, so its colours travel with the picture. At the hinted
    // width of 900, w is 1350: with left_ at -450 the picture ends exactly at the right edge, and
    // at rest its last 450 pixels are cut off.
    QLinearGradient g(left_, 0, left_ + w, 0);
    g.setColorAt(0, QColor(0x2F, 0x4F, 0x78));
    g.setColorAt(0.6, QColor(0x5A, 0x7F, 0xA8));
    g.setColorAt(1, QColor(0xC9, 0xD8, 0xEA));
    p.fillRect(QRect(left_, 0, w, height()), g);
    // A silhouette of hills with the profile colour.
    QPainterPath hills;
    hills.moveTo(left_, height());
    for (int x = 0; x <= w; x += 12) {
        // x counts from the picture's edge, not the widget's, so the hills keep their shape while
        // they slide. The ridge stays between 0.50 and 0.94 of the height, measured from the top;
        // at x = 0 and a height of 96 it lies at about 60.
        const double y = height() * (0.72 - 0.22 * std::sin((x + 40) / 90.0) * std::cos(x / 230.0));
        hills.lineTo(left_ + x, y);
    }
    // The loop ends at the last multiple of 12, for example 1344 when w is 1350. This point leads
    // the outline down to the bottom right corner, so that closing the path runs along the lower
    // edge.
    hills.lineTo(left_ + w, height());
    hills.closeSubpath();
    p.fillPath(hills, QColor(0x80, 0x00, 0xFF, 90));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    p.setFont(f);
    // The picture slides under the name, which stays readable in place.
    p.drawText(QRect(24, 6, w, height() / 2 + 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rovanta"));
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(28, height() / 2 + 8, w, height() / 2 - 8), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Auswertung von Radtouren der HAC-Fahrradcomputer"));
}

TWhatIfStrip::TWhatIfStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnWhatIf"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(4);
    for (int s = 0; s < 3; ++s) {
        Riders[s] = MakeRider(s);
        h->addWidget(Riders[s].Panel);
    }
    // The logo takes what the rider panels leave of the strip.
    imgLogo = new TLogo(this);
    // Only the logo has a stretch factor, so spare width goes to it and not to the panels.
    h->addWidget(imgLogo, 1);
    // Hidden explicitly, because child widgets would otherwise appear together with the strip.
    ShowPanels(false, false, false);
}

// Expects s in 0..2. The widgets belong to the panel, and the returned record only points at them.
// For slot 0, btnMarker, btnInfo and reFileName stay null, so code that loops over Riders must
// test them.
TRiderPanel TWhatIfStrip::MakeRider(int s)
{
    TRiderPanel r;
    r.Panel = new QFrame(this);
    r.Panel->setObjectName(QString::fromLatin1(kPanelNames[s]));
    // The reference panel carries the what-if questions beside the rider.
    if (s == 0)
        r.Panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        r.Panel->setFixedWidth(kAddPanelWidth);
    r.Panel->setFrameShape(QFrame::StyledPanel);
    // The selector names this one panel. QLabel is a QFrame too, so a rule for plain QFrame would
    // draw the border around the labels inside as well.
    r.Panel->setStyleSheet(QStringLiteral("QFrame#%1 { background:#ECECE6; border:1px solid #B0B0A8; border-radius:3px; }")
                               .arg(QLatin1String(kPanelNames[s])));
    auto* g = new QGridLayout(r.Panel);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);

    r.lbName = Label(r.Panel, QString::fromLatin1(kNameLabels[s]), QStringLiteral("-----"));
    r.lbName->setStyleSheet(QStringLiteral("QLabel { background:#808080; color:%1; font-weight:bold; padding:1px 4px; }")
                                .arg(QLatin1String(kNameColours[s])));
    // This layout has no parent until one of the two branches below adds it to the grid. The
    // buttons in it are children of the panel from the start.
    auto* toggles = new QHBoxLayout;
    toggles->setSpacing(2);
    const QString maxHint = QStringLiteral(
        "Markierungen mit max. Steigung etc. ein/aus (konfigurierbar in den \"Programmoptionen\")");
    // Slot 0 yields "pnRefShowAddInfo", slot 1 "pnAdd1ShowAddInfo".
    const QString suffix = s == 0 ? QStringLiteral("Ref") : QStringLiteral("Add%1").arg(s);
    r.btnMax = Toggle(r.Panel, QStringLiteral("pn%1ShowAddInfo").arg(suffix), QStringLiteral("max"), maxHint);
    toggles->addWidget(r.btnMax);
    if (s > 0) {
        r.btnMarker = Toggle(r.Panel, QStringLiteral("pnAdd%1Marker").arg(s), QStringLiteral("Marke"),
                             QStringLiteral("Markierung ein/aus"));
        r.btnInfo = Toggle(r.Panel, QStringLiteral("pnAdd%1TourInfo").arg(s), QStringLiteral("Info..."),
                           QStringLiteral("Tourinformationen ein/aus"));
        toggles->addWidget(r.btnMarker);
        toggles->addWidget(r.btnInfo);
    }

    // Weight and energy fill rows 1 and 2, columns 0 to 2, for every slot. Rows 0 and 3 are left
    // to the branches below.
    r.lbWeight = Label(r.Panel, QString(), QStringLiteral("Gesamtgewicht:"));
    g->addWidget(r.lbWeight, 1, 0);
    r.sedWeight = Spin(r.Panel, QString::fromLatin1(kWeightEdits[s]), TotalWeightMin, TotalWeightMax, 80);
    r.sedWeight->setToolTip(QStringLiteral("= Fahrergewicht + Materialgewicht"));
    g->addWidget(r.sedWeight, 1, 1);
    g->addWidget(Label(r.Panel, QString(), QStringLiteral("kg")), 1, 2);
    g->addWidget(Label(r.Panel, QString(), QStringLiteral("Energieverbrauch:")), 2, 0);
    r.lbEnergy = Label(r.Panel, QString::fromLatin1(kEnergyLabels[s]), QStringLiteral("---- kJ"));
    r.lbEnergy->setToolTip(QStringLiteral("Hinweis: 1 kcal = 4,187 kJ"));
    r.lbEnergy->setStyleSheet(QStringLiteral("font-weight:bold;"));
    HoldBoldSize(r.lbEnergy, QStringLiteral("999999 kJ"), 0);
    g->addWidget(r.lbEnergy, 2, 1, 1, 2);

    // The reference grid has the rider in columns 0 to 2, the rule in column 3 and the questions
    // in columns 4 to 7.
    if (s == 0) {
        g->addWidget(r.lbName, 0, 0, 1, 3);
        auto* whatIf = Label(r.Panel, QString(), QStringLiteral("Was wäre, wenn ..."));
        whatIf->setStyleSheet(QStringLiteral("color:#404040; font-style:italic;"));
        g->addWidget(whatIf, 0, 4, 1, 3);
        g->addLayout(toggles, 0, 7, Qt::AlignRight);
        // One row per question: input, unit, heading, result. spin, head and result are references
        // to the strip's pointer members, so each call stores the new widgets there. The heading
        // starts empty, but its minimum width already reserves its column.
        auto question = [&](int row, QSpinBox*& spin, const QString& spinName, int min, int max, int value,
                            const QString& unit, QLabel*& head, const QString& headName, QLabel*& result,
                            const QString& resultName, const QString& design) {
            spin = Spin(r.Panel, spinName, min, max, value);
            g->addWidget(spin, row, 4);
            g->addWidget(Label(r.Panel, QString(), unit), row, 5);
            head = Label(r.Panel, headName, QString());
            head->setMinimumWidth(56);
            g->addWidget(head, row, 6, Qt::AlignRight);
            result = Label(r.Panel, resultName, design);
            result->setStyleSheet(QStringLiteral("font-weight:bold;"));
            // All three results are measured with the longest form, a negative time, although two
            // of them start as watts. The result column is thus equally wide in every row.
            HoldBoldSize(result, QStringLiteral("-00:00:00 h"), 66);
            g->addWidget(result, row, 7);
        };
        question(1, sedWeightChange, QStringLiteral("sedWeightChange"), -WeightChangeLimit, WeightChangeLimit, 1, QStringLiteral("kg"),
                 lbHdWeightChange, QStringLiteral("lbHdWeightChange"), lbWeightChange,
                 QStringLiteral("lbWeightChange"), QStringLiteral("--.- W"));
        question(2, sedTimeChange, QStringLiteral("sedTimeChange"), -TimeChangeLimit, TimeChangeLimit, 1, QStringLiteral("min"),
                 lbHdTimeChange, QStringLiteral("lbHdTimeChange"), lbTimeChange, QStringLiteral("lbTimeChange"),
                 QStringLiteral("--.- W"));
        question(3, sedMoreWatts, QStringLiteral("sedMoreWatts"), -MoreWattsLimit, MoreWattsLimit, 10, QStringLiteral("W"),
                 lbHdMoreWatts, QStringLiteral("lbHdMoreWatts"), lbMoreWatts, QStringLiteral("lbMoreWatts"),
                 QStringLiteral("--:--:-- h"));
        pnZeroWhatIf = new QToolButton(r.Panel);
        pnZeroWhatIf->setObjectName(QStringLiteral("pnZeroWhatIf"));
        pnZeroWhatIf->setText(QStringLiteral("reset"));
        pnZeroWhatIf->setToolTip(QStringLiteral("alle Eingabefelder mit \"null\" belegen"));
        g->addWidget(pnZeroWhatIf, 3, 0, Qt::AlignLeft);
        // A thin rule between the rider and the questions.
        auto* rule = new QFrame(r.Panel);
        rule->setFrameShape(QFrame::VLine);
        rule->setStyleSheet(QStringLiteral("color:#B0B0A8;"));
        // Spans rows 1 to 3 only; in row 0 the name ends at column 2 and the caption starts at
        // column 4.
        g->addWidget(rule, 1, 3, 3, 1);
    } else {
        auto* head = new QHBoxLayout;
        head->setSpacing(4);
        // Ignored makes the layout disregard the label's own size, so a long name gets what the
        // toggles leave of the fixed panel width instead of squeezing them.
        r.lbName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        head->addWidget(r.lbName, 1);
        head->addLayout(toggles);
        g->addLayout(head, 0, 0, 1, 4);
        // A read-only line edit looks like a label here, but a path longer than the panel can
        // still be scrolled and selected.
        r.reFileName = new QLineEdit(r.Panel);
        r.reFileName->setObjectName(QStringLiteral("reAdd%1FileName").arg(s));
        r.reFileName->setReadOnly(true);
        r.reFileName->setFrame(false);
        r.reFileName->setStyleSheet(QStringLiteral("background:transparent;"));
        g->addWidget(r.reFileName, 3, 0, 1, 4);
        // The empty fourth column takes the spare width, which keeps weight and energy together at
        // the left.
        g->setColumnStretch(3, 1);
    }
    return r;
}

// A hidden panel takes no room in the layout, so the logo widens or shrinks with each call. The
// animation is not touched; starting and stopping it are separate calls on imgLogo.
void TWhatIfStrip::ShowPanels(bool ref, bool add1, bool add2)
{
    Riders[0].Panel->setVisible(ref);
    Riders[1].Panel->setVisible(add1);
    Riders[2].Panel->setVisible(add2);
}

}  // namespace shell
