#include "app/shell/InfoPage.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

QLabel* Value(const QString& name, const QString& caption, int pointSize = 11, bool bold = true)
{
    auto* l = new QLabel(caption);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QLabel* Header(const QString& text)
{
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color:#404040; font-weight:bold;"));
    return l;
}

}  // namespace

TInfoPage::TInfoPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsInfo"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);

    pnTitle = Value(QStringLiteral("pnTitle"), QStringLiteral("<Tourname n.a.>"), 15);
    pnTitle->setMinimumHeight(36);
    pnTitle->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5A7FA8, stop:1 #3D5F86);"
        " color: white; border-radius: 3px; }"));
    root->addWidget(pnTitle);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(10);
    pnTourDate = Value(QStringLiteral("pnTourDate"), QStringLiteral("--, --.--.----"));
    lbStartTime = Value(QStringLiteral("lbStartTime"), QStringLiteral("Start: --:--:-- h"), 10, false);
    lbStopTime = Value(QStringLiteral("lbStopTime"), QStringLiteral("Ziel:  --:--:-- h"), 10, false);
    lbDist = Value(QStringLiteral("lbDist"), QStringLiteral("---,-- km"));
    lbUphill = Value(QStringLiteral("lbUphill"), QStringLiteral("---- hm"), 10, false);
    lbRideTime = Value(QStringLiteral("lbRideTime"), QStringLiteral("--:--:-- h"));
    lbPauseTime = Value(QStringLiteral("lbPauseTime"), QStringLiteral("( --:--:-- h )"), 10, false);
    pnAveSpeed = Value(QStringLiteral("pnAveSpeed"), QStringLiteral("--,- km/h"));
    pnTemp = Value(QStringLiteral("pnTemp"), QStringLiteral("--,- °C"));
    lbCat1 = Value(QStringLiteral("lbCat1"), QStringLiteral("-"), 12);
    lbCat1->setStyleSheet(QStringLiteral("color:#DA830E;"));
    lbCat2 = Value(QStringLiteral("lbCat2"), QString(), 12);
    lbCat2->setStyleSheet(QStringLiteral("color:#DA830E;"));
    panels->addWidget(ValuePanel(QStringLiteral("pnTourDate"), QStringLiteral("Datum"), pnTourDate, nullptr));
    panels->addWidget(ValuePanel(QStringLiteral("pnStartTime"), QStringLiteral("Start / Ziel"), lbStartTime, lbStopTime));
    panels->addWidget(
        ValuePanel(QStringLiteral("pnDistUphill"), QStringLiteral("Distanz / Höhenmeter"), lbDist, lbUphill));
    panels->addWidget(ValuePanel(QStringLiteral("pnRideTime"), QStringLiteral("Fahrzeit (Pausen)"), lbRideTime,
                                 lbPauseTime));
    panels->addWidget(ValuePanel(QStringLiteral("pnAveSpeed"), QStringLiteral("Ø Geschwindigkeit"), pnAveSpeed, nullptr));
    panels->addWidget(ValuePanel(QStringLiteral("pnTemp"), QStringLiteral("Ø Temperatur"), pnTemp, nullptr));
    pnCategory = ValuePanel(QStringLiteral("pnCategory"), QStringLiteral("Schwierigkeit"), lbCat1, lbCat2);
    panels->addWidget(pnCategory);
    root->addLayout(panels);

    auto* lists = new QHBoxLayout;
    lists->setSpacing(12);
    lbxMarker = new QTreeWidget;
    lbxMarker->setObjectName(QStringLiteral("lbxMarker"));
    lbxMarker->setRootIsDecorated(false);
    lbxMarker->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbxMarker->setHeaderLabels({QStringLiteral("Streckenverlauf mit Markierung"), QStringLiteral("Fahrzeit"),
                                QStringLiteral("Strecke [km]"), QStringLiteral("Höhe [m]"), QString()});
    const int widths[5] = {250, 75, 75, 55, 50};
    for (int i = 0; i < 5; ++i)
        lbxMarker->header()->resizeSection(i, widths[i]);
    lbxMarker->setToolTip(QStringLiteral("Tour \"en bloc\""));
    lists->addWidget(lbxMarker, 1);

    auto* notesBox = new QVBoxLayout;
    notesBox->setSpacing(2);
    notesBox->addWidget(Header(QStringLiteral("Notizen")));
    mmNotes = new QPlainTextEdit;
    mmNotes->setObjectName(QStringLiteral("mmNotes"));
    mmNotes->setReadOnly(true);
    notesBox->addWidget(mmNotes);
    lists->addLayout(notesBox, 1);
    root->addLayout(lists, 3);

    reInfo = new QTextEdit;
    reInfo->setObjectName(QStringLiteral("reInfo"));
    reInfo->setReadOnly(true);
    reInfo->setMinimumHeight(90);
    reInfo->setPlaceholderText(
        QStringLiteral("Details erscheinen hier, wenn der Mauszeiger auf einem Feld verweilt."));
    root->addWidget(reInfo, 2);
}

QFrame* TInfoPage::ValuePanel(const QString& name, const QString& header, QLabel* first, QLabel* second)
{
    auto* frame = new QFrame;
    frame->setObjectName(name + QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet(QStringLiteral("QFrame#%1Frame { background:#FAFAF5; border:1px solid #B8B8B0;"
                                        " border-radius:3px; }")
                             .arg(name));
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(2);
    v->addWidget(Header(header), 0, Qt::AlignHCenter);
    v->addWidget(first);
    if (second)
        v->addWidget(second);
    v->addStretch();
    frame->setMinimumHeight(78);
    return frame;
}

void TInfoPage::Clear()
{
    pnTitle->setText(QStringLiteral("<Tourname n.a.>"));
    lbxMarker->clear();
    mmNotes->clear();
    reInfo->clear();
    InfoTag = 0;
}

}  // namespace shell
