#pragma once
// A line of text that opens an address: blue, underlined while the pointer
// is over it, opened with the desktop's program for it (browser, mail
// program) on a click.
#include <QLabel>
#include <QUrl>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& Text, QUrl Url, QWidget* Parent);
    const QUrl& Url() const { return url_; }

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void SetUnderlined(bool On);
    QUrl url_;
};
