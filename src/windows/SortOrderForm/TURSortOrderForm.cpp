/*
 * Lets the user pick the order of a slot's file list from a column of checkable buttons and holds
 * the program in a waiting state meanwhile. The constructor keeps the old LoadState and replaces
 * it. A click runs Choose, Mark and Finish, which hands the marked order and the old state to
 * ApplyChosenSortOrder; a plain close only puts the old state back. Whichever way comes first sets
 * finished_, so the window is wound up once.
 */
#include "windows/SortOrderForm/TURSortOrderForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/WindowPlacement.h"
#include "app/settings/Messages.h"
#include "app/slots/FileNavigation.h"
#include "app/slots/TourSlots.h"

namespace {

constexpr int kWidth = 180;
const QColor kGrey(0xC0, 0xC0, 0xC0);

struct TOrderButton {
    TTURSortOrder Order;
    const char* Caption;
};
// tsoNone has no button.
const TOrderButton kButtons[] = {
    {tsoTourDate, "Tour-Datum"},
    {tsoFileDate, "Datei-Datum"},
    {tsoTURName, "Tourname (alph. steigend)"},
    {tsoFileName, "Dateiname (alph. steigend)"},
};

}  // namespace

// Slot indexes kAllSlots unchecked, so it must be a valid index. LoadState is read in the
// initialiser list, before the body overwrites it; as that happens in the last statement, a
// constructor that throws leaves LoadState as it was.
TfrmTURSortOrder::TfrmTURSortOrder(shell::TWindowHost& Host, int Slot)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      host_(Host),
      slot_(Slot),
      remembered_(Host.Context().Slots->LoadState),
      marked_(Host.Context().Slots->Slot(kAllSlots[static_cast<size_t>(Slot)]).SortOrder) {
    setObjectName(QStringLiteral("frmTURSortOrder"));
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGrey);
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);
    auto* heading = new QLabel(QStringLiteral("sortiert nach..."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    v->addWidget(heading);
    // The marked order's button stays down.
    setStyleSheet(QStringLiteral("QToolButton { padding: 2px; }"
                                 "QToolButton:checked { background: #808080; color: white; border: 1px inset #404040; }"));
    buttons_ = new QButtonGroup(this);
    for (const TOrderButton& b : kButtons) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(b.Caption));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The order serves as the button's id: Button() finds the button by it, and idClicked is
        // cast straight back to an order.
        buttons_->addButton(button, b.Order);
        v->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) { Choose(static_cast<TTURSortOrder>(id)); });
    Mark(marked_);
    adjustSize();

    shell::TWindowHooks hooks;
    hooks.CommandInputs = [this](shell::TCommandInputs& in) {
        // The flag is set before UpdateSystemState is called, so a window that is closing no
        // longer reports itself as open.
        if (finished_) return;
        in.SortWindowSlot = slot_;
        in.SortWindowLoadState = remembered_;
    };
    link_ = Host.Register(*this, std::move(hooks));
    // Most commands wait while the window is open.
    Host.Context().Slots->LoadState = kLoadStateSortWindow;
}

TfrmTURSortOrder::~TfrmTURSortOrder() = default;

QAbstractButton* TfrmTURSortOrder::Button(TTURSortOrder Order) const { return buttons_->button(Order); }

void TfrmTURSortOrder::Mark(TTURSortOrder Order) {
    marked_ = Order;
    // setChecked does not emit idClicked, so marking from the program does not run into Choose.
    if (QAbstractButton* b = Button(Order)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted while
    // all are released.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons()) b->setChecked(false);
    buttons_->setExclusive(true);
}

void TfrmTURSortOrder::Choose(TTURSortOrder Order) {
    Mark(Order);
    Finish();
}

void TfrmTURSortOrder::Finish() {
    if (finished_) return;
    // Set before close(), which runs closeEvent at once; otherwise that would take this for a
    // close without a choice.
    finished_ = true;
    const shell::TWindowContext& c = host_.Context();
    ApplyChosenSortOrder(*c.Slots, kAllSlots[static_cast<size_t>(slot_)], marked_, remembered_, *c.Log,
                         *c.Messages);
    close();
    c.UpdateSystemState();
}

QWidget* TfrmTURSortOrder::Command(shell::TWindowHost& Host, int Slot, QAction* Action) {
    const shell::TWindowContext& c = Host.Context();
    // The slot is not compared: with the window of slot 0 open, the command for slot 1 closes it
    // and opens nothing. Closing this way applies the marked order too. Finished windows are
    // passed over, as they may still be children of the main window.
    for (TfrmTURSortOrder* open : c.MainWindow->findChildren<TfrmTURSortOrder*>()) {
        if (open->finished_) continue;
        open->Finish();
        return nullptr;
    }
    try {
        auto* window = new TfrmTURSortOrder(Host, Slot);
        window->PlaceUnder(Action);
        return window;
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Error,
                                QStringLiteral("frmTURSortOrder-Fenster konnte nicht erstellt werden!\r\nReason: ") +
                                    ErrorText(e));
        return nullptr;
    }
}

void TfrmTURSortOrder::PlaceUnder(QAction* Action) {
    // At the left edge of the command's tool button, 2 pixels below it.
    QPoint wanted = QCursor::pos();
    // The first visible tool button of the action wins; with a null action or no such button the
    // window goes to the mouse cursor.
    for (QObject* o : Action ? Action->associatedObjects() : QList<QObject*>()) {
        auto* button = qobject_cast<QToolButton*>(o);
        if (button && button->isVisible()) {
            // Under a button 24 pixels high the window starts at y = 26 of the button's own
            // coordinates.
            wanted = button->mapToGlobal(QPoint(0, button->height() + 2));
            break;
        }
    }
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    move(screen ? KeepOnScreen(wanted, size(), screen->geometry(), 5) : wanted);
}

void TfrmTURSortOrder::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    host_.Context().UpdateSystemState();
}

void TfrmTURSortOrder::closeEvent(QCloseEvent* Event) {
    // Closed by other means than a choice: the order stays, LoadState returns.
    if (!finished_) {
        finished_ = true;
        host_.Context().Slots->LoadState = remembered_;
        host_.Context().UpdateSystemState();
    }
    QWidget::closeEvent(Event);
}
