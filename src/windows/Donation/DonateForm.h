#pragma once
// The donation window TfrmDonate ("Spenden", menu "&Hilfe"): a short request
// for a voluntary donation and a button that opens the mail program with a
// prepared message to the project.
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class TLinkLabel;

namespace shell {
class TWindowHost;
class TWindowLink;
}  // namespace shell

class TfrmDonate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDonate(shell::TWindowHost& Host);
    ~TfrmDonate() override;

    QLabel* Request() const { return lbRequest_; }
    QPushButton* MailButton() const { return bbnMail_; }
    QPushButton* CloseButton() const { return bbnClose_; }
    TLinkLabel* WebLink() const { return lbWeb_; }

    // "EMail senden...": the prepared mail.
    void SendMail();

private:
    QLabel* lbRequest_ = nullptr;
    TLinkLabel* lbWeb_ = nullptr;
    QPushButton* bbnMail_ = nullptr;
    QPushButton* bbnClose_ = nullptr;
    std::unique_ptr<shell::TWindowLink> link_;
};
