/*
 * Supplies the contact data set at build time and makes mailto links from it. The three prepared
 * mails differ only in subject and text; all of them go through MailUrl, which does the encoding.
 */
#include "app/shell/Contacts.h"

#include <QUrlQuery>

#include "ProgramVersion.h"

namespace shell {

namespace {

// Placeholder text that the user replaces by pasting the system information.
const QString kInfoBody = QStringLiteral("<Hier Systeminformationen aus Zwischenablage einfügen>");

}  // namespace

QString WebAddress() { return QString::fromUtf8(buildinfo::WebAddress); }

QString MailAddress() { return QString::fromUtf8(buildinfo::MailAddress); }

QString AuthorName() { return QString::fromUtf8(buildinfo::Maker); }

QUrl MailUrl(const QString& Subject, const QString& Body)
{
    // The address goes into the path, subject and text into the query. A subject "Frage zu X"
    // travels as "Frage%20zu%20X"; StrictMode then takes the encoded query as it stands.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(MailAddress());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), Subject);
    query.addQueryItem(QStringLiteral("Body"), Body);
    // Blanks and brackets travel encoded; mail programs read them either way.
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QUrl SupportMailUrl(const QString& ApplicationTitle)
{
    return MailUrl(QStringLiteral("Frage zu ") + ApplicationTitle, kInfoBody);
}

QUrl RemarkMailUrl(const QString& ApplicationTitle)
{
    return MailUrl(QStringLiteral("Frage, Meinung, Anmerkung zu ") + ApplicationTitle, kInfoBody);
}

// Names the program in subject and text, and leaves out the placeholder for system information.
QUrl DonationMailUrl(const QString& ApplicationTitle)
{
    return MailUrl(QStringLiteral("Spende für ") + ApplicationTitle,
                   QStringLiteral("Ich möchte ") + ApplicationTitle +
                       QStringLiteral(" mit einer Spende unterstützen. Bitte schicken Sie mir die Angaben "
                                      "für eine Überweisung."));
}

}  // namespace shell
