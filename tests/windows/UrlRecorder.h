#pragma once
// Takes the place of the browser and the mail program: the addresses the
// program asks the desktop to open are recorded instead.
#include <QList>
#include <QObject>
#include <QUrl>

class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Handles "mailto", "http" and "https" while it lives.
    TUrlRecorder();
    ~TUrlRecorder() override;
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& Url);
};

// The value of a query item of a mail address, decoded.
QString MailQueryItem(const QUrl& Url, const QString& Key);
