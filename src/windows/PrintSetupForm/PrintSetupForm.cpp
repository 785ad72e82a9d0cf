/*
 * Lets the user choose what is printed with the height profile and how finely, and passes both
 * choices to print_. The button does not print by itself: it calls OnPrintRequest, and Print then
 * reads the controls at the moment it is called. Closing only hides the window, so the choices
 * last as long as the object does.
 */
#include "windows/PrintSetupForm/PrintSetupForm.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/charts/PrintLayout.h"
#include "markup/MarkupFonts.h"

namespace {

constexpr int kClientWidth = 335, kClientHeight = 165;
const QString kNeutral = QStringLiteral("nur neutrale Tourdaten");
const QString kPersonal = QStringLiteral("zusätzlich persönliche Daten");

}  // namespace

// CustomizeWindowHint drops the default title bar set, leaving just the title and the close button
// named beside it.
TfrmPrintSetup::TfrmPrintSetup(shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      print_(Host.Context()) {
    setObjectName(QStringLiteral("frmPrintSetup"));
    setWindowTitle(QStringLiteral("Druckmenü"));
    QFont font(MarkupFontFamily(QStringLiteral("MS Sans Serif")));
    // Sized in pixels like the window itself; a point size would grow with the screen's resolution
    // and could outgrow the fixed area.
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(4);

    rgDetail_ = new QGroupBox(QStringLiteral("Höhenprofil drucken : "), this);
    rgDetail_->setObjectName(QStringLiteral("rgDetail"));
    rgDetail_->setFixedHeight(45);
    auto* columns = new QHBoxLayout(rgDetail_);
    columns->setContentsMargins(8, 2, 8, 2);
    items_ = new QButtonGroup(rgDetail_);
    const QString captions[2] = {kNeutral, kPersonal};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(captions[i], rgDetail_);
        // The index becomes the button's id, which PrintContentMode returns unchanged. The order
        // of the captions therefore has to match the content mode values, PrintPersonal among
        // them.
        items_->addButton(item, i);
        columns->addWidget(item);
    }
    // One button must be checked from the start, or checkedId would return -1; after that the
    // exclusive group keeps exactly one checked.
    items_->button(PrintPersonal)->setChecked(true);
    rgDetail_->setToolTip(QStringLiteral("\"") + kNeutral +
                          QStringLiteral("\": Distanz und Gesamthöhenmeter der Referenztour\r\n\"") + kPersonal +
                          QStringLiteral("\": weitere Angaben wie Fahrzeit, Steigung, etc."));
    v->addWidget(rgDetail_);

    auto* pnResolution = new QFrame(this);
    pnResolution->setObjectName(QStringLiteral("pnResolution"));
    pnResolution->setFixedHeight(76);
    auto* g = new QGridLayout(pnResolution);
    g->setContentsMargins(4, 2, 4, 2);
    auto* heading = new QLabel(QStringLiteral("Detailauflösung"), pnResolution);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #000080;"));
    g->addWidget(heading, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("gering"), pnResolution), 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(new QLabel(QStringLiteral("hoch"), pnResolution), 1, 2, Qt::AlignRight | Qt::AlignBottom);
    trbDetail_ = new QSlider(Qt::Horizontal, pnResolution);
    trbDetail_->setObjectName(QStringLiteral("trbDetail"));
    trbDetail_->setRange(0, 100);
    trbDetail_->setTickInterval(10);
    trbDetail_->setTickPosition(QSlider::TicksAbove);
    trbDetail_->setValue(50);
    g->addWidget(trbDetail_, 2, 0, 1, 3);
    g->setColumnStretch(1, 1);
    v->addWidget(pnResolution);

    sbnPrint_ = new QPushButton(QStringLiteral("Drucken..."), this);
    sbnPrint_->setObjectName(QStringLiteral("sbnPrint"));
    sbnPrint_->setFixedSize(100, 25);
    v->addWidget(sbnPrint_, 0, Qt::AlignHCenter);
    v->addStretch(1);
    connect(sbnPrint_, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so without a handler a click does nothing.
        if (OnPrintRequest) OnPrintRequest();
    });

    shell::TWindowHooks hooks;
    hooks.OpenedBy = shell::CommandWindowId(shell::TCmd::PrintSetup);
    hooks.PositionKey = QStringLiteral("frmPrintSetup");
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmPrintSetup::~TfrmPrintSetup() = default;

int TfrmPrintSetup::PrintContentMode() const { return items_->checkedId(); }

// The leading :: picks the free function, which converts the slider's 0 to 100; without it the
// name would find this method, which takes no argument.
int TfrmPrintSetup::PrintDetailValue() const { return ::PrintDetailValue(trbDetail_->value()); }

void TfrmPrintSetup::Print(const QObject* Sender) {
    // With a null Sender the print button stands in for it.
    print_.Execute(PrintContentMode(), PrintDetailValue(), Sender ? Sender : sbnPrint_);
}

// Ignoring the event keeps Qt from carrying out the close, so the object and its settings are
// still there when the window is shown again.
void TfrmPrintSetup::closeEvent(QCloseEvent* Event) {
    hide();
    Event->ignore();
}
