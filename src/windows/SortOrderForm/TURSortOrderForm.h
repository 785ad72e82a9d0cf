#pragma once
// The sort-order window of a slot's file list: a small borderless window
// under the slot's "Tour-File Sortierung wählen..." button with four
// mutually exclusive buttons. While it is open LoadState is -10 (most
// commands wait); choosing an order sorts the slot's list and closes it,
// and the same command closes it too.
#include <QWidget>
#include <array>
#include <memory>

#include "app/settings/TurFileList.h"
#include "app/shell/WindowHost.h"

class QAbstractButton;
class QAction;
class QButtonGroup;

class TfrmTURSortOrder : public QWidget {
    Q_OBJECT
public:
    // Remembers LoadState and the slot's order (marked), then sets LoadState -10.
    TfrmTURSortOrder(shell::TWindowHost& Host, int Slot);
    ~TfrmTURSortOrder() override;

    // "Tour-File Sortierung wählen..." of Slot: closes the open window, or
    // creates one placed under the command's tool button and returns it to
    // be shown; null when it closed one or could not create one.
    static QWidget* Command(shell::TWindowHost& Host, int Slot, QAction* Action);

    // Marks an order from the program (no choice); tsoNone leaves all up.
    void Mark(TTURSortOrder Order);
    // The user chose an order: marked, applied, the window closes.
    void Choose(TTURSortOrder Order);

    int Slot() const { return slot_; }
    int RememberedLoadState() const { return remembered_; }
    TTURSortOrder Marked() const { return marked_; }
    QAbstractButton* Button(TTURSortOrder Order) const;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // The order-chosen and finished steps: the marked order applied,
    // LoadState back; then closed.
    void Finish();
    void PlaceUnder(QAction* Action);

    shell::TWindowHost& host_;
    int slot_;
    int remembered_;
    TTURSortOrder marked_;
    bool finished_ = false;
    QButtonGroup* buttons_ = nullptr;
    std::unique_ptr<shell::TWindowLink> link_;
};
