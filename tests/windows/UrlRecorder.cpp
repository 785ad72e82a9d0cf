/*
 * Catches web and mail links by making one object Qt's handler for three schemes and collecting
 * the addresses it receives.
 */
#include "windows/UrlRecorder.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
const char* const kSchemes[] = {"mailto", "http", "https"};
}

TUrlRecorder::TUrlRecorder()
{
    // Qt looks the slot up by this string, so it must match Open.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

TUrlRecorder::~TUrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TUrlRecorder::Open(const QUrl& Url) { Urls << Url; }

QString MailQueryItem(const QUrl& Url, const QString& Key)
{
    return QUrlQuery(Url).queryItemValue(Key, QUrl::FullyDecoded);
}
