#pragma once
// The about box TfrmAboutBox. In its splash mode it is the start-up splash:
// product name, icon, version and build, fading in at the centre of the
// screen on top of the other windows. In its about mode ("Info...") it
// shows the system and application information, copies both to the
// clipboard, scrolls the credits and prepares mails to the project. There
// is at most one about window at a time.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>

#include "app/shell/VersionInfo.h"

class ITickClock;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class TInfoColumns;
class TLinkLabel;

class TfrmAboutBox : public QDialog {
    Q_OBJECT
public:
    enum TMode { amNone = 0, amSplash = 10, amAbout = 20 };

    // Where the box reads what it shows; tests give their own.
    struct TSources {
        const shell::TVersionResource* Version;  // null: the program has no version data
        QString SystemRoot;                      // "/" or a folder with copies of /etc and /proc
        QString ConfigDir;                       // folder of the configuration file
        const ITickClock* Clock;
    };
    static TSources ProgramSources();

    explicit TfrmAboutBox(QWidget* Parent = nullptr, TSources Sources = ProgramSources());
    ~TfrmAboutBox() override;

    // The about window that exists, or null.
    static TfrmAboutBox* Existing();

    // 10 splash, 20 about; setting the mode that is set does nothing.
    void SetMode(int Mode);
    int Mode() const { return mode_; }

    // The commands: copy to the clipboard, credits on or off, mail.
    void CopyToClipboard();
    void ToggleCredits();
    void SendMail();
    bool CreditsOn() const { return creditsOn_; }

    // One tick of the credits timer: the fade-in of the splash, the
    // scrolling credits in about mode.
    void CreditsTick();

    // The window's parts, for the program's checks.
    QLabel* ProductName() const { return lbProductName_; }
    QLabel* VersionLabel() const { return lbVersion_; }
    QLabel* BuildLabel() const { return lbBuild_; }
    QLabel* AuthorLabel() const { return lbAuthor_; }
    QLabel* InitCaption() const { return lbInitCapt_; }
    QLabel* FlagLabel(shell::TModuleFlag Flag) const;
    TInfoColumns* SystemColumns() const { return sbSysInfo_; }
    TInfoColumns* AppColumns() const { return sbAppInfo_; }
    QFrame* SysAppPanel() const { return pnSysAppInfo_; }
    QFrame* Separator() const { return separator_; }
    TLinkLabel* WebLink() const { return lbWeb_; }
    TLinkLabel* MailLink() const { return lbMail_; }
    QPushButton* CopyButton() const { return bbnClpbrd_; }
    QPushButton* CreditsButton() const { return bbnCredits_; }
    QPushButton* OkButton() const { return bbnOK_; }
    QPushButton* EmailButton() const { return bbnEmail_; }
    QFrame* CreditsPanel() const { return pnCredits_; }
    QLabel* CreditsText() const { return moCredits_; }
    QTimer* CreditsTimer() const { return tmCredits_; }
    // Ends the "copied" notice of the copy button.
    QTimer* CopiedTimer() const { return tmCopied_; }

    // Client heights of the modes: the designed window heights less a
    // 26-pixel title bar and border.
    static int AboutHeight();
    static int CreditsHeight();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildWindow();
    void EnterSplashMode();
    void EnterAboutMode();
    void ShowApplicationInformation();
    void ShowSystemInformation();
    QRect ScreenRect() const;

    TSources sources_;
    int mode_ = amNone;
    bool creditsOn_ = false;
    QString creditsCaption_;
    uint64_t shownAt_ = 0;

    QFrame* pnInfo_ = nullptr;
    QLabel* lbProductName_ = nullptr;
    QLabel* imgAppIcon_ = nullptr;
    QLabel* lbVersion_ = nullptr;
    QLabel* lbBuild_ = nullptr;
    QLabel* lbAuthor_ = nullptr;
    QLabel* lbInitCapt_ = nullptr;
    QLabel* lbTestversion_ = nullptr;
    QLabel* lbDebgVersion_ = nullptr;
    QLabel* lbPrivBuild_ = nullptr;
    QLabel* lbSpecialBuild_ = nullptr;
    QLabel* lbPatchedVers_ = nullptr;
    QFrame* pnSysAppInfo_ = nullptr;
    TInfoColumns* sbSysInfo_ = nullptr;
    TInfoColumns* sbAppInfo_ = nullptr;
    QPushButton* bbnClpbrd_ = nullptr;
    QFrame* separator_ = nullptr;
    TLinkLabel* lbWeb_ = nullptr;
    TLinkLabel* lbMail_ = nullptr;
    QPushButton* bbnCredits_ = nullptr;
    QPushButton* bbnOK_ = nullptr;
    QFrame* pnCredits_ = nullptr;
    QLabel* moCredits_ = nullptr;
    QPushButton* bbnEmail_ = nullptr;
    QTimer* tmCredits_ = nullptr;
    QTimer* tmCopied_ = nullptr;

    static QPointer<TfrmAboutBox> existing_;
};
