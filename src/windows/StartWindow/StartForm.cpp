/*
 * Builds the start dialog at fixed pixel positions: a banner panel on top, two read-only note
 * pages, a check box and the close button. The banner is drawn each time the dialog is shown, not
 * in the constructor. The caller places the dialog with CentreOver before running it. Accepting
 * and rejecting both end in done(), which is where the check box is turned into the stored
 * setting.
 */
#include "windows/StartWindow/StartForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/settings/Options.h"
#include "app/shell/AppIcon.h"
#include "app/shell/ReleaseNotes.h"
#include "app/shell/StartBanner.h"
#include "app/shell/StartScreens.h"
#include "app/shell/VersionInfo.h"
#include "markup/MarkupFonts.h"

namespace {

// The size of the area inside the frame. The child positions in the constructor are written out
// for it without a layout, so a change here means going through them as well.
constexpr int kClientWidth = 402, kClientHeight = 273;
const QColor kCream(255, 251, 240);
const QColor kNotes(252, 204, 114);
const QSize kBannerSize(397, 69);

// Sizes are pixels, not points, so the texts keep fitting the fixed positions whatever the
// screen's resolution in dots per inch.
QFont PixelFont(const QString& Name, int Pixels, bool Bold = false)
{
    QFont f(MarkupFontFamily(Name));
    f.setPixelSize(Pixels);
    f.setBold(Bold);
    return f;
}

// Returned without a parent; addTab hands it to the tab widget, which then owns it. Rich text is
// off and the lines go in as plain text, so markup characters in the notes show as they are.
QTextEdit* NotesBox(const QStringList& Lines)
{
    auto* box = new QTextEdit;
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setPlainText(Lines.join(QLatin1Char('\n')));
    box->setFont(PixelFont(QStringLiteral("Tahoma"), 9));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, kNotes);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    return box;
}

}  // namespace

TfrmStart::TfrmStart(QString IniPath, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      iniPath_(std::move(IniPath))
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Wussten Sie schon..."));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kClientWidth, kClientHeight);

    auto* pnTop = new QFrame(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    pnTop->setGeometry(0, 0, kClientWidth, 65);
    pnTop->setAutoFillBackground(true);
    QPalette cream = pnTop->palette();
    cream.setColor(QPalette::Window, kCream);
    pnTop->setPalette(cream);
    imgTop_ = new QLabel(pnTop);
    imgTop_->setObjectName(QStringLiteral("imgTop"));
    // The label is larger than the panel and starts outside it: from (-2, -2) with 397 x 69
    // pixels, the panel's 65 rows cut off two at the top and two at the bottom. To the right 402 -
    // 395 = 7 columns of the panel stay visible, in the same cream that fills the banner.
    imgTop_->setGeometry(QRect(QPoint(-2, -2), kBannerSize));
    auto* imgAppIcon = new QLabel(pnTop);
    imgAppIcon->setObjectName(QStringLiteral("imgAppIcon"));
    imgAppIcon->setGeometry(40, 14, 37, 33);
    imgAppIcon->setScaledContents(true);
    imgAppIcon->setPixmap(QPixmap::fromImage(shell::DrawAppIcon(64)));

    pcStart_ = new QTabWidget(this);
    pcStart_->setObjectName(QStringLiteral("pcStart"));
    pcStart_->setGeometry(2, 76, 398, 170);
    pcStart_->tabBar()->setCursor(Qt::PointingHandCursor);
    QFont bold = pcStart_->tabBar()->font();
    bold.setBold(true);
    pcStart_->tabBar()->setFont(bold);
    reNews_ = NotesBox(shell::ReleaseNews());
    reBugfix_ = NotesBox(shell::ReleaseFixes());
    // A doubled ampersand shows as one.
    pcStart_->addTab(reNews_, QStringLiteral("   Das ist neu!   "));
    pcStart_->addTab(reBugfix_, QStringLiteral("   bugfixes && infos"));
    pcStart_->setCurrentIndex(0);

    cebClose_ = new QCheckBox(QStringLiteral("Dieses Dialogfeld beim Start nicht mehr anzeigen."), this);
    cebClose_->setObjectName(QStringLiteral("cebClose"));
    cebClose_->setFont(PixelFont(QStringLiteral("Tahoma"), 9));
    cebClose_->setGeometry(6, 250, 280, 20);
    bbnOK_ = new QPushButton(QStringLiteral("Schließen"), this);
    bbnOK_->setObjectName(QStringLiteral("bbnOK"));
    // Right-aligned with a margin of 6: x = 402 - 92 - 6 = 304.
    bbnOK_->setGeometry(kClientWidth - 92 - 6, 249, 92, 22);
    bbnOK_->setDefault(true);
    connect(bbnOK_, &QPushButton::clicked, this, [this] {
        bbnOK_->setFocus();
        accept();
    });
}

QImage TfrmStart::DrawBanner() const
{
    QImage banner(kBannerSize, QImage::Format_RGB32);
    banner.fill(kCream);
    const shell::TVersionResource& v = shell::ProgramVersion();
    shell::DrawStartBanner(banner, QStringLiteral("Rovanta"),
                           QStringLiteral("Version ") + v.String(QStringLiteral("ProductVersion")),
                           QStringLiteral("Build %1").arg(v.Build));
    return banner;
}

void TfrmStart::showEvent(QShowEvent* Event)
{
    // The label has no pixmap until the first show.
    imgTop_->setPixmap(QPixmap::fromImage(DrawBanner()));
    QDialog::showEvent(Event);
}

void TfrmStart::CentreOver(const QWidget& Main)
{
    const QRect client(Main.mapToGlobal(QPoint(0, 0)), Main.size());
    const QSize size = frameGeometry().size();
    // A client area at (100, 50) of 1000 x 700 and a window of 402 x 273 give (100 + 299, 50 +
    // 213) = (399, 263), the halves rounded down.
    const QPoint requested =
        client.topLeft() + QPoint((client.width() - size.width()) / 2, (client.height() - size.height()) / 2);
    const QScreen* screen = Main.screen() ? Main.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the area is stretched to the window's far corner, so there is still a
    // rectangle to calculate with.
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), requested + QPoint(size.width(), size.height()));
    if (requested == pos())
        return;
    // KeepOnScreen gets only the size of the area, so the position is made relative to the
    // screen's corner and shifted back afterwards. On a screen starting at x = 1920, a wanted 2200
    // is passed as 280.
    move(area.topLeft() + shell::KeepOnScreen(requested - area.topLeft(), size, area.size()));
}

void TfrmStart::done(int Result)
{
    // Closing by the title bar or Escape also comes through here, so the tick counts however the
    // dialog is left. An empty box writes nothing and leaves the stored setting alone.
    if (cebClose_->isChecked()) {
        try {
            WriteShowTippsAtStartup(iniPath_, false);
        } catch (const std::exception&) {
            // Not being able to remember the wish is no reason to disturb the user.
        }
    }
    QDialog::done(Result);
}
