/*
 * Builds the donation dialog once in its constructor, from the rich-text request to the two
 * buttons, and sizes it to its contents. The application name runs through it all: it fills the
 * title bar, the request and the subject data handed to the mail link. The constructor ends by
 * registering the dialog with the window host, and the link it gets back is held as long as the
 * dialog lives. After that the only action is SendMail, which hands a prepared mail address to the
 * desktop.
 */
#include "windows/Donation/DonateForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/AppIcon.h"
#include "app/shell/Contacts.h"
#include "app/shell/WindowHost.h"
#include "markup/MarkupFonts.h"
#include "windows/AboutBox/LinkLabel.h"

namespace {

QString RequestText(const QString& Title)
{
    // One arg() call fills both places, since it replaces each occurrence of the lowest-numbered
    // marker. The label reads the result as rich text, so the name is escaped first: "A&B" goes in
    // as "A&amp;B" and shows as "A&B" again.
    return QStringLiteral(
               "<p><b>%1 ist kostenlos</b> und soll es bleiben.</p>"
               "<p>Wenn Ihnen das Programm bei der Auswertung Ihrer Touren hilft, freuen wir uns über eine "
               "<b>freiwillige Spende</b> in beliebiger Höhe. Sie hilft uns, %1 weiterzuentwickeln, Fehler zu "
               "beheben und neue Auswertungen einzubauen.</p>"
               "<p>Schreiben Sie uns einfach eine E-Mail; wir antworten mit den Angaben für eine Überweisung. "
               "Auch ohne Spende sind Fragen, Wünsche und Fehlerberichte jederzeit willkommen.</p>"
               "<p>Vielen Dank!</p>")
        .arg(Title.toHtmlEscaped());
}

}  // namespace

TfrmDonate::TfrmDonate(shell::TWindowHost& Host)
    : QDialog(Host.Context().MainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDonate"));
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(QStringLiteral("Spenden für \"") + title + QStringLiteral("\""));
    QFont font(MarkupFontFamily(QStringLiteral("Tahoma")));
    // Pixels, not points, so the text size fits the fixed 340-pixel column whatever resolution the
    // screen reports. The labels and buttons inherit this font as children.
    font.setPixelSize(12);
    setFont(font);

    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(shell::DrawAppIcon(64)));
    icon->setAlignment(Qt::AlignTop);
    lbRequest_ = new QLabel(RequestText(title), this);
    lbRequest_->setObjectName(QStringLiteral("lbRequest"));
    lbRequest_->setTextFormat(Qt::RichText);
    lbRequest_->setWordWrap(true);
    // A wrapping label has no natural width, and its height follows from its width. Fixing the
    // width gives the layout a definite height to work with.
    lbRequest_->setFixedWidth(340);
    lbWeb_ = new TLinkLabel(shell::WebAddress(), QUrl(shell::WebAddress()), this);
    bbnMail_ = new QPushButton(QStringLiteral("EMail senden..."), this);
    bbnMail_->setToolTip(QStringLiteral("Startet das Mailprogramm mit einer vorbereiteten EMail an die Autoren"));
    bbnClose_ = new QPushButton(QStringLiteral("Schließen"), this);
    // Enter starts the mail program unless the other button has the focus.
    bbnMail_->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(lbRequest_);
    text->addWidget(lbWeb_);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbnMail_);
    buttons->addWidget(bbnClose_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(16, 16, 16, 12);
    all->addLayout(top);
    all->addSpacing(8);
    all->addLayout(buttons);
    // The dialog is held at the layout's size hint, so it fits the request text and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(bbnMail_, &QPushButton::clicked, this, &TfrmDonate::SendMail);
    connect(bbnClose_, &QPushButton::clicked, this, &QDialog::close);

    shell::TWindowHooks hooks;
    hooks.OpenedBy = shell::CommandWindowId(shell::TCmd::Donate);
    link_ = Host.Register(*this, std::move(hooks));
}

// Defined here because the header only forward-declares TWindowLink, and a unique_ptr needs the
// complete type to delete it.
TfrmDonate::~TfrmDonate() = default;

void TfrmDonate::SendMail() { QDesktopServices::openUrl(shell::DonationMailUrl(QCoreApplication::applicationName())); }
