/*
 * Shows one dialog in two roles: a splash that fades in while the program starts, and an about box
 * with system and program details and scrolling credits. The constructor builds all the widgets at
 * fixed places; SetMode then hides, moves and fills them for the role. Parts of the about box are
 * concealed simply by making the window shorter than its contents. One timer, tmCredits_, drives
 * both the fade and the credits, so each mode sets its interval and CreditsTick asks for the mode
 * first.
 */
#include "windows/AboutBox/AboutBoxForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/settings/AppPaths.h"
#include "app/settings/ErrorLog.h"
#include "app/shell/AppIcon.h"
#include "app/shell/Contacts.h"
#include "app/shell/StartScreens.h"
#include "app/shell/SystemInfo.h"
#include "markup/MarkupFonts.h"
#include "windows/AboutBox/AboutPictures.h"
#include "windows/AboutBox/InfoColumns.h"
#include "windows/AboutBox/LinkLabel.h"

namespace {

constexpr int kClientWidth = 552;
constexpr int kClientHeight = 602;
// The box's designed heights count a title bar and border of 26 pixels.
constexpr int kFrameHeight = 26;
// This height includes the 26 px of frame, unlike kClientHeight, which is used for the client area
// directly.
constexpr int kAboutWindowHeight = 475;
constexpr int kCopiedMs = 700;
constexpr int kCreditsIntervalMs = 100;
// Tops of the credits text within its panel, which is 144 px high: 140 lets the first pixels show
// at once, while 145 and 187 lie below the lower edge.
constexpr int kCreditsOnTop = 140;
constexpr int kCreditsRestartTop = 145;
constexpr int kCreditsStartTop = 187;

const QString kCopyCaption = QStringLiteral("System- und Applikationsinfo in Zwischenablage");
const QString kCreditsCaption = QStringLiteral("Credits...");

QFont PixelFont(const QString& Name, int Pixels, bool Bold = false)
{
    // Sizes are set in pixels because the widgets have fixed pixel places; point sizes would grow
    // with the screen's resolution and overflow them.
    QFont f(MarkupFontFamily(Name));
    f.setPixelSize(Pixels);
    f.setBold(Bold);
    return f;
}

QLabel* Label(const QString& Text, QWidget* Parent, QRect Geometry)
{
    auto* l = new QLabel(Text, Parent);
    l->setGeometry(Geometry);
    return l;
}

QPushButton* Button(const QString& Text, const QString& Hint, QWidget* Parent, QRect Geometry)
{
    auto* b = new QPushButton(Text, Parent);
    b->setGeometry(Geometry);
    b->setToolTip(Hint);
    return b;
}

QString CreditsLines()
{
    return QStringLiteral(
        "Rovanta\n"
        "Auswertung von Radtouren\n"
        "der HAC-Fahrradcomputer\n"
        "\n"
        "Idee, Programm und Tests\n"
        "%1\n"
        "\n"
        "Rovanta steht auf den Schultern von\n"
        "\n"
        "Qt 6 - Fenster, Grafik und Druck\n"
        "QCustomPlot - Diagramme\n"
        "{fmt} - Zahlen und Texte\n"
        "nlohmann/json - JSON für rovanta-cli\n"
        "GoogleTest und Google Benchmark\n"
        "DejaVu- und Liberation-Schriften\n"
        "Debian GNU/Linux\n"
        "\n"
        "Dank an alle Radfahrerinnen und Radfahrer,\n"
        "die ihre Touren zum Testen geliehen haben,\n"
        "und an alle, die Fehler gemeldet haben.\n"
        "\n"
        "Gute Fahrt!")
        .arg(shell::AuthorName());
}

}  // namespace

QPointer<TfrmAboutBox> TfrmAboutBox::existing_;

// The real sources for normal use: the program's version, the root of the file system, the
// settings folder and the system clock. Version and clock are passed by address, so they must
// outlive the box.
TfrmAboutBox::TSources TfrmAboutBox::ProgramSources()
{
    return {&shell::ProgramVersion(), QStringLiteral("/"), AppPaths().ConfigDir, &SystemTickClock()};
}

// 475 - 26 = 449, which ends just above the credits frame at 454 and so keeps the credits and the
// mail button out of view.
int TfrmAboutBox::AboutHeight() { return kAboutWindowHeight - kFrameHeight; }

// The bottom of the credits panel (the designed height less the frame).
int TfrmAboutBox::CreditsHeight() { return 456 + 144; }

// Building comes before the texts are set, since the labels don't exist until BuildWindow has run.
// No mode is entered here; the caller chooses it with SetMode.
TfrmAboutBox::TfrmAboutBox(QWidget* Parent, TSources Sources)
    : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), sources_(std::move(Sources))
{
    // The pointer is a QPointer, so it becomes null by itself when the box is destroyed. A second
    // box would take the first one's place here.
    existing_ = this;
    setObjectName(QStringLiteral("frmAboutBox"));
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    BuildWindow();
    const QString title = QCoreApplication::applicationName();
    // A missing application name is replaced only in this label; the window title takes the name
    // as it is.
    lbProductName_->setText(title.isEmpty() ? QStringLiteral("<unknown>") : title);
    setWindowTitle(QStringLiteral("Info über \"") + title + QStringLiteral("\""));
    lbAuthor_->setText(QStringLiteral("Autor: ") + shell::AuthorName());
    resize(kClientWidth, kClientHeight);
}

TfrmAboutBox::~TfrmAboutBox() = default;

// Null when no box has been built or the last one registered is gone.
TfrmAboutBox* TfrmAboutBox::Existing() { return existing_; }

// Creates all child widgets, timers and connections once, for both modes. The parent owns each
// widget, so nothing is deleted by hand.
void TfrmAboutBox::BuildWindow()
{
    pnInfo_ = new QFrame(this);
    pnInfo_->setObjectName(QStringLiteral("pnInfo"));
    pnInfo_->setGeometry(8, 9, 537, 200);
    pnInfo_->setFrameShape(QFrame::Box);
    pnInfo_->setAutoFillBackground(true);
    QPalette white = pnInfo_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnInfo_->setPalette(white);
    (new TAboutPictures(pnInfo_))->setGeometry(1, 1, 535, 198);

    lbProductName_ = Label(QString(), pnInfo_, QRect(159, 20, 195, 29));
    lbProductName_->setObjectName(QStringLiteral("lbProductName"));
    lbProductName_->setFont(PixelFont(QStringLiteral("Tahoma"), 19, true));
    lbProductName_->setAlignment(Qt::AlignCenter);
    lbProductName_->setWordWrap(true);
    imgAppIcon_ = Label(QString(), pnInfo_, QRect(240, 52, 37, 33));
    imgAppIcon_->setScaledContents(true);
    // The icon is drawn at 64 px and scaled down by the label, which keeps it clear at the smaller
    // size.
    imgAppIcon_->setPixmap(QPixmap::fromImage(shell::DrawAppIcon(64)));
    lbVersion_ = Label(QStringLiteral("Version: "), pnInfo_, QRect(448, 160, 75, 13));
    lbBuild_ = Label(QStringLiteral("(build: "), pnInfo_, QRect(448, 173, 75, 13));
    lbAuthor_ = Label(QString(), pnInfo_, QRect(8, 161, 200, 16));
    lbAuthor_->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
    lbInitCapt_ = Label(QStringLiteral("Initializing..."), pnInfo_, QRect(8, 180, 150, 14));
    lbInitCapt_->setFont(PixelFont(QStringLiteral("Arial"), 11));
    QPalette navy = lbInitCapt_->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    lbInitCapt_->setPalette(navy);
    // Makes one of the red build notes. They start hidden, and ShowApplicationInformation shows
    // those whose flag is set.
    auto red = [this](const QString& Text, QRect Geometry) {
        QLabel* l = Label(Text, pnInfo_, Geometry);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        l->hide();
        return l;
    };
    lbTestversion_ = red(QStringLiteral("(Testversion)"), QRect(222, 160, 110, 13));
    lbDebgVersion_ = red(QStringLiteral("(Debug-Version)"), QRect(222, 173, 110, 13));
    lbPatchedVers_ = red(QStringLiteral("(Patched-Version)"), QRect(222, 186, 110, 13));
    lbPrivBuild_ = red(QStringLiteral("(Privates Build)"), QRect(334, 160, 110, 13));
    lbSpecialBuild_ = red(QStringLiteral("(Spezielles Build)"), QRect(334, 173, 110, 13));

    pnSysAppInfo_ = new QFrame(this);
    pnSysAppInfo_->setObjectName(QStringLiteral("pnSysAppInfo"));
    pnSysAppInfo_->setGeometry(8, 214, 537, 137);
    pnSysAppInfo_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QFont columns = PixelFont(QStringLiteral("Tahoma"), 9);
    sbSysInfo_ = new TInfoColumns(113, pnSysAppInfo_);
    sbSysInfo_->setGeometry(2, 2, 245, 133);
    sbAppInfo_ = new TInfoColumns(85, pnSysAppInfo_);
    sbAppInfo_->setGeometry(251, 2, 284, 133);
    for (TInfoColumns* c : {sbSysInfo_, sbAppInfo_})
        c->widget()->setFont(columns);

    bbnClpbrd_ = Button(kCopyCaption, QStringLiteral("Kopiert System- und Applikationsinfos in Zwischenablage"), this,
                        QRect(305, 357, 241, 23));
    // Its caption keeps its room with the wider stand-in font; the button
    // grows to the left.
    const int copyWidth = std::max(241, bbnClpbrd_->sizeHint().width());
    // The right edge stays at 546 whatever the width: a button 300 px wide would start at 246.
    bbnClpbrd_->setGeometry(546 - copyWidth, 357, copyWidth, 23);
    separator_ = new QFrame(this);
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    separator_->setGeometry(3, 382, 543, 2);
    const QString title = QCoreApplication::applicationName();
    lbWeb_ = new TLinkLabel(QStringLiteral("visit us: ") + shell::WebAddress(), QUrl(shell::WebAddress()), this);
    lbWeb_->setGeometry(5, 390, 300, 14);
    lbMail_ = new TLinkLabel(QStringLiteral("mailto: ") + shell::MailAddress(), shell::RemarkMailUrl(title), this);
    lbMail_->setGeometry(5, 404, 300, 14);
    // A click into the tables gives the copy button the focus (eventFilter).
    for (TInfoColumns* c : {sbSysInfo_, sbAppInfo_})
        for (QWidget* w : {static_cast<QWidget*>(c->CaptionColumn()), static_cast<QWidget*>(c->ValueColumn()),
                           c->viewport()})
            w->installEventFilter(this);
    bbnCredits_ = Button(kCreditsCaption, QString(), this, QRect(462, 396, 84, 23));
    bbnOK_ = Button(QStringLiteral("OK"), QStringLiteral("Schliesst Info-Fenster"), this, QRect(462, 424, 84, 23));
    bbnOK_->setDefault(true);

    auto* creditsFrame = new QFrame(this);
    creditsFrame->setGeometry(1, 454, 398, 148);
    creditsFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnCredits_ = new QFrame(this);
    pnCredits_->setObjectName(QStringLiteral("pnCredits"));
    pnCredits_->setGeometry(3, 456, 394, 144);
    pnCredits_->setAutoFillBackground(true);
    QPalette black = pnCredits_->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    pnCredits_->setPalette(black);
    // With click focus the panel can take the keyboard focus from the buttons.
    pnCredits_->setFocusPolicy(Qt::ClickFocus);
    // The text is 501 px high and so much taller than its panel; as a child it is clipped there,
    // and moving it up makes the credits scroll.
    moCredits_ = Label(CreditsLines(), pnCredits_, QRect(4, kCreditsStartTop, 386, 501));
    moCredits_->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    moCredits_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A click on the credits gives their panel the focus (eventFilter).
    moCredits_->installEventFilter(this);
    bbnEmail_ = Button(QStringLiteral("EMail senden..."),
                       QStringLiteral("Startet Mailprogramm und bereitet EMail an die Autoren vor..."), this,
                       QRect(448, 569, 98, 24));

    tmCredits_ = new QTimer(this);
    tmCredits_->setInterval(kCreditsIntervalMs);
    connect(tmCredits_, &QTimer::timeout, this, &TfrmAboutBox::CreditsTick);
    tmCopied_ = new QTimer(this);
    tmCopied_->setSingleShot(true);
    tmCopied_->setInterval(kCopiedMs);
    // Ends the notice begun in CopyToClipboard. The window must be enabled again here, as nothing
    // else in the class does it.
    connect(tmCopied_, &QTimer::timeout, this, [this] {
        bbnClpbrd_->setText(kCopyCaption);
        setEnabled(true);
    });

    connect(bbnClpbrd_, &QPushButton::clicked, this, &TfrmAboutBox::CopyToClipboard);
    connect(bbnCredits_, &QPushButton::clicked, this, &TfrmAboutBox::ToggleCredits);
    connect(bbnOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbnEmail_, &QPushButton::clicked, this, &TfrmAboutBox::SendMail);
}

// Maps a build flag to its note. ShowApplicationInformation uses the result without a null test,
// so a flag added to its list needs a case here too.
QLabel* TfrmAboutBox::FlagLabel(shell::TModuleFlag Flag) const
{
    switch (Flag) {
    case shell::mfPreRelease: return lbTestversion_;
    case shell::mfDebug: return lbDebgVersion_;
    case shell::mfPrivateBuild: return lbPrivBuild_;
    case shell::mfSpecialBuild: return lbSpecialBuild_;
    case shell::mfPatched: return lbPatchedVers_;
    }
    return nullptr;
}

QRect TfrmAboutBox::ScreenRect() const
{
    // The parent decides the screen if there is one, so the box opens on the same monitor as its
    // owner.
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    // The available area leaves out panels and docks. Without a screen, a size of 1024 by 768 is
    // assumed so that the placing still gets usable numbers.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool TfrmAboutBox::eventFilter(QObject* Watched, QEvent* Event)
{
    // The press is only observed and then passed on, so selecting in the tables still works.
    // Anything watched other than the credits text belongs to the two tables.
    if (Event->type() == QEvent::MouseButtonPress) {
        if (Watched == moCredits_)
            pnCredits_->setFocus(Qt::MouseFocusReason);
        else
            bbnClpbrd_->setFocus(Qt::MouseFocusReason);
    }
    return QDialog::eventFilter(Watched, Event);
}

// Setting the current mode again does nothing, so a placed window doesn't jump back. Choose the
// mode before showing the box: showEvent starts the fade only if splash mode is already set.
void TfrmAboutBox::SetMode(int Mode)
{
    if (Mode == mode_)
        return;
    mode_ = Mode;
    if (Mode == amSplash)
        EnterSplashMode();
    else if (Mode == amAbout)
        EnterAboutMode();
}

void TfrmAboutBox::EnterSplashMode()
{
    // Changing a window flag hides a window that is already visible, so the box has to be shown
    // after this.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Starting fully transparent avoids a flash of the finished window before the first step of
    // the fade.
    setWindowOpacity(0);
    ShowApplicationInformation();
    tmCredits_->setInterval(shell::kSplashFadeTickMs);
    tmCredits_->stop();
    for (QWidget* command : {static_cast<QWidget*>(bbnClpbrd_), static_cast<QWidget*>(bbnCredits_),
                             static_cast<QWidget*>(bbnOK_), static_cast<QWidget*>(bbnEmail_)})
        command->hide();
    pnSysAppInfo_->hide();
    // Separator and web line move up together until the separator lies 10
    // pixels below the product panel.
    const int up = separator_->y() - (pnInfo_->geometry().bottom() + 1 + 10);
    // With the panel ending at 209, the separator goes to 219; it moves up by 163, and the web
    // line goes from 390 to 227.
    separator_->move(separator_->x(), separator_->y() - up);
    lbWeb_->move(lbWeb_->x(), lbWeb_->y() - up);
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(QStringLiteral("\"") + title + QStringLiteral("\" wird gestartet..."));
    // The web line then ends at 241, and the client height becomes 241 + 30 - 26 = 245. This has
    // to follow the move above, as it reads the new place.
    resize(kClientWidth, lbWeb_->geometry().bottom() + 1 + 30 - kFrameHeight);
    const QRect screen = ScreenRect();
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
}

void TfrmAboutBox::EnterAboutMode()
{
    // Undoes the transparency that splash mode or an unfinished fade may have left behind.
    setWindowOpacity(1);
    resize(kClientWidth, AboutHeight());
    ShowSystemInformation();
    ShowApplicationInformation();
    const QRect screen = ScreenRect();
    // Room for the opened credits is reserved now, so the window needn't move when they unfold. On
    // a screen 768 px high, (768 - 619 - 10) / 2 gives 69; at 600 the result is negative and 5 is
    // used.
    int top = (screen.height() - (kAboutWindowHeight + pnCredits_->height()) - 10) / 2;
    int left = (screen.width() - width()) / 2;
    if (top < 0)
        top = 5;
    if (left < 0)
        left = 5;
    move(screen.left() + left, screen.top() + top);
    lbInitCapt_->hide();
    tmCredits_->setInterval(kCreditsIntervalMs);
    // The credits stand still until ToggleCredits starts the timer.
    tmCredits_->stop();
}

// Both modes call it, because version, build and notes lie on the product panel that the splash
// shows too.
void TfrmAboutBox::ShowApplicationInformation()
{
    const shell::TApplicationInfo info = shell::ApplicationInformation(sources_.Version);
    lbVersion_->setText(info.VersionLabel);
    lbBuild_->setText(info.BuildLabel);
    for (shell::TModuleFlag flag :
         {shell::mfPreRelease, shell::mfDebug, shell::mfPatched, shell::mfPrivateBuild, shell::mfSpecialBuild})
        FlagLabel(flag)->setVisible(info.Flags & flag);
    sbAppInfo_->SetLines(info.Captions, info.Values);
}

void TfrmAboutBox::ShowSystemInformation()
{
    // Size and colour depth of the screen are filled in afterwards from Qt; without a screen, the
    // gathered values stay.
    shell::TSystemFacts facts = shell::GatherSystemFacts(sources_.SystemRoot, sources_.ConfigDir);
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen()) {
        facts.Screen = screen->size();
        facts.ScreenDepth = screen->depth();
    }
    sbSysInfo_->SetLines(shell::SystemInfoCaptions(), shell::SystemInfoValues(facts, QLocale()));
}

void TfrmAboutBox::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (mode_ != amSplash)
        return;
    // The fade is measured from this moment, so it must be stored before the timer's first tick
    // reads it.
    shownAt_ = sources_.Clock->TickCount();
    setWindowOpacity(shell::SplashAlpha(0) / 255.0);
    tmCredits_->start();
}

// In splash mode a tick sets the opacity, otherwise it moves the credits up by one pixel.
void TfrmAboutBox::CreditsTick()
{
    if (mode_ == amSplash) {
        // The opacity comes from the elapsed time and not from a count of ticks, so late ticks
        // don't lengthen the fade.
        const int alpha = shell::SplashAlpha(sources_.Clock->TickCount() - shownAt_);
        setWindowOpacity(alpha / 255.0);
        // Fully opaque is the end of the fade, and further ticks would change nothing.
        if (alpha >= 255)
            tmCredits_->stop();
        return;
    }
    int top = moCredits_->y() - 1;
    // Once the last line has left at the top (-501 for a height of 501), the text starts again
    // below the panel. From 140 that takes 641 ticks, about 64 seconds.
    if (top + moCredits_->height() <= 0)
        top = kCreditsRestartTop;
    moCredits_->move(moCredits_->x(), top);
}

void TfrmAboutBox::CopyToClipboard()
{
    // Copies what the tables hold, so they must have been filled; EnterAboutMode does this for
    // both.
    QGuiApplication::clipboard()->setText(shell::InfoClipboardText(sbSysInfo_->Captions(), sbSysInfo_->Values(),
                                                                   sbAppInfo_->Captions(), sbAppInfo_->Values()));
    // The notice stands on the button for a moment; the window waits meanwhile.
    bbnClpbrd_->setText(QStringLiteral("Informationen erfolgreich kopiert!"));
    // While disabled, the box takes no second click that would interfere with the notice;
    // tmCopied_ enables it again after 700 ms.
    setEnabled(false);
    tmCopied_->start();
}

void TfrmAboutBox::ToggleCredits()
{
    creditsOn_ = !creditsOn_;
    if (creditsOn_) {
        // The caption is kept before it is replaced, so that switching off can put it back.
        creditsCaption_ = bbnCredits_->text();
        bbnCredits_->setText(QStringLiteral("Credits aus!"));
        // Growing from 449 to 600 px uncovers the credits panel and the mail button, which are
        // there all along.
        resize(width(), CreditsHeight());
        // Every opening begins at the top of the text, wherever the last run stopped.
        moCredits_->move(moCredits_->x(), kCreditsOnTop);
        tmCredits_->start();
    } else {
        bbnCredits_->setText(creditsCaption_);
        resize(width(), AboutHeight());
        tmCredits_->stop();
    }
}

// The address goes to the desktop, which opens the user's mail program for it.
void TfrmAboutBox::SendMail() { QDesktopServices::openUrl(shell::SupportMailUrl(QCoreApplication::applicationName())); }

// Escape and the title bar's close button arrive here through QDialog, so a caller of exec gets
// Accepted in these cases too.
void TfrmAboutBox::reject()
{
    // Closing by any means ends the box with OK.
    accept();
}
