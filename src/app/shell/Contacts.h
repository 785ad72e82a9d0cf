#pragma once
// How users reach the project: its web page and its mail address (set in
// cmake/ProgramInfo.cmake), and the prepared mails of the about box and the
// donation window.
#include <QString>
#include <QUrl>

namespace shell {

QString WebAddress();
QString MailAddress();
// The name that the about box and the splash give as the author.
QString AuthorName();

// A new mail to the project with its subject and text filled in.
QUrl MailUrl(const QString& Subject, const QString& Body);

// The about box's mails: "EMail senden..." asks a question, the mail link
// line invites any remark. Both ask for the copied system information.
QUrl SupportMailUrl(const QString& ApplicationTitle);
QUrl RemarkMailUrl(const QString& ApplicationTitle);
// The donation window's mail.
QUrl DonationMailUrl(const QString& ApplicationTitle);

}  // namespace shell
