#pragma once
// The window host: how the main window's other windows are hooked in. A
// window registers once and owns what it gets back (a TWindowLink); through
// that one registration it follows the after-draw cascade, hears of the
// tours, the visible range, the options and the moved curves, counts as open
// for the command states, gets the program's hints over its controls and
// has its position remembered. Destroying the link (the window closes and is
// released, or is destroyed with the program) undoes all of it.
//
// The windows the user opens with a command or a toggle button are listed
// once, with their opener and how to create the window (AddOpener); the host
// opens, raises and closes them. The main window itself knows none of them.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/charts/AfterDrawCascade.h"
#include "app/settings/Messages.h"
#include "app/settings/Options.h"
#include "app/shell/CommandStates.h"
#include "app/slots/SessionEvents.h"
#include "app/slots/StatisticsTexts.h"

class QAbstractButton;
class QAction;
class QWidget;
class TCurveMover;
class TErrorLog;
class TMainCharts;
class TTourSlots;

namespace shell {

struct THintRequest;
class IFileDialogs;
class THintController;
class TWindowHost;

// What the windows may use of the main window.
struct TWindowContext {
    QWidget* MainWindow = nullptr;
    TTourSlots* Slots = nullptr;
    TMainCharts* Charts = nullptr;
    TCurveMover* Mover = nullptr;
    QString IniPath;
    IMessageSink* Messages = nullptr;
    // The main window's file dialogs (tests answer them).
    std::function<IFileDialogs&()> Files;
    // The main window's options as they are now.
    std::function<const TOptions&()> Options;
    // Reads the options from the configuration file into the main window's
    // record, as a load does, and returns them; raises the range error of a
    // one-byte value beyond 0..255 (the fields before it are read).
    std::function<const TOptions&()> ReadOptions;
    // Changes the options, writes them to the configuration file and tells
    // every view (OptionsChanged).
    std::function<void(const std::function<void(TOptions&)>&)> ChangeOptions;
    // The command states and panels follow the program state again.
    std::function<void()> UpdateSystemState;
    // The program's error log.
    const TErrorLog* Log = nullptr;
    // The main window's status bar back to "bereit" (panel texts go through
    // Messages->SetStatusText).
    std::function<void()> ResetStatusBar;
    // The text a value panel of a statistics row shows now (slot 0..2).
    std::function<QString(int Slot, TStatPanel Panel)> StatisticsText;
    // The stored chart heights back to their defaults, written to the
    // configuration file, the charts arranged anew.
    std::function<void()> ResetChartHeights;
    // The cross-hair mode is active in one of the charts.
    std::function<bool()> CrosshairActive;
};

// A window's wishes; every member is optional.
struct TWindowHooks {
    // Its step after every redraw of the profile chart (with the causes of
    // the redraw), in the stage it belongs to.
    std::optional<TCascadeStage> Stage;
    TAfterDrawCascade::TStep AfterDraw;
    // The session's notices.
    std::function<void(const TSlotsChange&)> SlotsChanged;
    std::function<void()> VisibleRangeChanged;
    std::function<void()> OptionsChanged;
    std::function<void(TSlotId)> RiderWeightChanged;
    // The curve mover: after every move and undo; and the km shift of the
    // window's own line series of a slot.
    std::function<void()> CurvesMoved;
    std::function<void(int Slot, double Dx)> LinkedSeries;
    // The id of the opener (command or toggle) that opens the window:
    // checked while it is shown; a command's window counts as open for the
    // command states. Use CommandWindowId for a command.
    QString OpenedBy;
    // What the window adds to the inputs of the command states while it is
    // shown (a running animation, an open sort order, ...).
    std::function<void(TCommandInputs&)> CommandInputs;
    // Told the program state after every update of the command states:
    // LoadState, and once after each load or delete that the tours changed.
    std::function<void(int LoadState, bool ToursChanged)> SystemState;
    // The program's timed hints over the window's controls; may change the
    // request or refuse it (false). Without it the window has Qt's tool tips.
    std::function<bool(THintRequest&)> Hint;
    // Key under which its geometry is remembered in the configuration file
    // (section "WINDOWPOS"); empty: the window places itself.
    QString PositionKey;
};

// A registration; owned by the window.
class TWindowLink : public QObject {
    Q_OBJECT
public:
    ~TWindowLink() override;
    QWidget* Window() const { return window_; }
    const TWindowHooks& Hooks() const { return hooks_; }
    bool Shown() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TWindowHost;
    TWindowLink(TWindowHost& Host, QWidget& Window, TWindowHooks Hooks);
    void Connect();
    // Undoes every subscription; the host is gone or going.
    void Detach();

    TWindowHost* host_;
    QPointer<QWidget> window_;
    TWindowHooks hooks_;
    std::optional<TAfterDrawCascade::TToken> cascade_;
    std::vector<std::function<void()>> unsubscribe_;
    THintController* hints_ = nullptr;
};

// The opener id of a window that a command of the main window opens.
QString CommandWindowId(TCmd Cmd);

// The report of a window that could not be built by the main window's
// handler Handler ("actHRRangesExecute").
QString WindowOpenFailedText(const QString& Handler, const QString& Error);

class TWindowHost : public QObject {
    Q_OBJECT
public:
    explicit TWindowHost(TWindowContext Context, QObject* Parent = nullptr);
    ~TWindowHost() override;

    const TWindowContext& Context() const { return context_; }

    // The one registration of a window.
    [[nodiscard]] std::unique_ptr<TWindowLink> Register(QWidget& Window, TWindowHooks Hooks);

    // A window the user opens with an action or a toggle button: Create
    // builds it and returns it to be shown (released when it closes), or
    // returns null when it did everything itself (a modal dialog) or could
    // not open. A checkable opener is checked while the window is shown;
    // unchecking it closes the window.
    using TFactory = std::function<QWidget*(const TWindowContext&)>;
    void AddOpener(const QString& Id, QAction* Action, TFactory Create);
    void AddOpener(const QString& Id, QAbstractButton* Button, TFactory Create);
    void AddCommand(TCmd Cmd, QAction* Action, TFactory Create) {
        AddOpener(CommandWindowId(Cmd), Action, std::move(Create));
    }
    // Opens the opener's window, or raises it when it is open already.
    QWidget* Open(const QString& Id);
    void Close(const QString& Id);
    // The shown window registered for an opener, or null.
    QWidget* WindowOf(const QString& Id) const;
    bool IsOpen(const QString& Id) const { return WindowOf(Id) != nullptr; }
    bool IsOpen(TCmd Cmd) const { return IsOpen(CommandWindowId(Cmd)); }

    // For the main window's command states: what the shown windows add to
    // the inputs, and the state they are told afterwards.
    void AddCommandInputs(TCommandInputs& Inputs) const;
    void TellSystemState(int LoadState, bool ToursChanged) const;

    const std::vector<TWindowLink*>& Links() const { return links_; }

private:
    friend class TWindowLink;
    struct TOpener {
        QString Id;
        QPointer<QObject> Control;  // the action or the button
        TFactory Create;
    };
    void Remove(TWindowLink* Link);
    // The link's window was shown or hidden: its command's check follows.
    void ShownChanged(TWindowLink* Link, bool Shown);
    // The opener's check follows whether its window is open.
    void CheckOpener(const QString& Id);
    void Opened(const QString& Id, bool On);
    void RestorePosition(TWindowLink& Link) const;
    void SavePosition(const TWindowLink& Link) const;
    const TOpener* OpenerOf(const QString& Id) const;

    TWindowContext context_;
    std::vector<TWindowLink*> links_;
    std::vector<TOpener> openers_;
    bool settingChecks_ = false;
};

}  // namespace shell
