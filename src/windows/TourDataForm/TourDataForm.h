#pragma once
// The tour data window of a comparison tour ("Tourinformationen"): the
// general data of the tour in an owner-drawn list, its notes below, and the
// details of its pauses and short stops in a hint over the pause rows. One
// per comparison slot, opened and closed by the slot's "Info..." toggle;
// closing it releases it and puts the toggle up again (the window host).
#include <QWidget>
#include <memory>
#include <optional>

#include "app/settings/Options.h"
#include "app/shell/WindowHost.h"
#include "app/slots/TourDataTexts.h"
#include "app/slots/TourSlot.h"

class QLabel;
class QListWidget;
class QTextEdit;
class TMarkupListDelegate;

namespace shell {
struct THintRequest;
}

class TfrmTourData : public QWidget {
    Q_OBJECT
public:
    // The opener id of the window of a comparison slot.
    static QString WindowId(TSlotId Slot);
    // The window of comparison slot Slot, filled, coloured and placed at the
    // top-left corner of the rider panel; null after telling the user when
    // it could not be built.
    static QWidget* Open(shell::TWindowHost& Host, TSlotId Slot, const QWidget* RiderPanel);

    TfrmTourData(shell::TWindowHost& Host, TSlotId Slot);
    ~TfrmTourData() override;

    // The comparison tour's records (copied) and the content rebuilt.
    void Fill(const TTourSlot& Tour);
    // The background of the list and of the notes.
    void SetColour(const QColor& Colour);
    QColor Colour() const { return colour_; }
    void SetOptions(const TOptions& Options);
    // Moves the window to a screen point, kept inside the screen.
    void MoveTo(QPoint ScreenPos);

    TSlotId Slot() const { return slot_; }
    QListWidget* List() const { return lbxTourData_; }
    QTextEdit* Notes() const { return reNote_; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The pause details over the pause rows, the list's own hint elsewhere.
    bool AdjustHint(shell::THintRequest& Request) const;

    shell::TWindowHost& host_;
    TSlotId slot_;
    TTourInfo tour_;
    TOptions options_;
    QColor colour_;
    std::optional<QPoint> wantedPos_;
    QListWidget* lbxTourData_ = nullptr;
    TMarkupListDelegate* rows_ = nullptr;
    QLabel* lbHdNote_ = nullptr;
    QTextEdit* reNote_ = nullptr;
    std::unique_ptr<shell::TWindowLink> link_;
};
