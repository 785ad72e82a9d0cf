/*
 * Shows the data of one additional tour as a list of fixed rows with the tour's note below, in the
 * colour of its slot. Open builds, fills and places the window; after that the registered hooks
 * keep it current, refilling it when a new tour is loaded into the slot and taking over changed
 * options. Fill also keeps the tour for AdjustHint, which works out the pause details when the
 * mouse rests on one of the pause rows.
 */
#include "windows/TourDataForm/TourDataForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/common/ScreenPlacement.h"
#include "app/settings/Messages.h"
#include "app/shell/HintController.h"
#include "app/slots/TourSlots.h"
#include "markup/MarkupFonts.h"
#include "markup/widgets/MarkupListDelegate.h"

namespace {

constexpr int kRowHeight = 15;
constexpr int kEvenRowShade = 25, kSelectedShade = 50;
constexpr int kPauseHintTimeout = 8000;  // ms
const QColor kAdd1Colour(0xF9, 0xCA, 0x77);
const QColor kAdd2Colour(0xCE, 0xF4, 0xFF);
const QString kListHint = QStringLiteral("Klicken für weitere Informationen");

// Base is the palette role that list and text views use for their background.
void SetBase(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

}  // namespace

// Made from the slot's index, so each slot has its own id; the constructor registers the window
// under it.
QString TfrmTourData::WindowId(TSlotId Slot) { return QStringLiteral("TourData%1").arg(SlotIndex(Slot)); }

QWidget* TfrmTourData::Open(shell::TWindowHost& Host, TSlotId Slot, const QWidget* RiderPanel) {
    const shell::TWindowContext& c = Host.Context();
    std::unique_ptr<TfrmTourData> w;
    try {
        // The pointer holds the window until release(), so an exception while it is filled or
        // placed also frees it. The window is returned hidden.
        w = std::make_unique<TfrmTourData>(Host, Slot);
        w->SetOptions(c.Options());
        // Every slot other than Add1 gets the second colour.
        w->SetColour(Slot == TSlotId::Add1 ? kAdd1Colour : kAdd2Colour);
        w->Fill(c.Slots->Slot(Slot));
        // Without a rider panel no position is remembered, and showEvent then leaves the window
        // where it is.
        if (RiderPanel) w->MoveTo(RiderPanel->mapToGlobal(QPoint(0, 0)));
        return w.release();
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Error, shell::WindowOpenFailedText(
                                                         QStringLiteral("MyShowAddTourDataClick"), ErrorText(e)));
        return nullptr;
    }
}

TfrmTourData::TfrmTourData(shell::TWindowHost& Host, TSlotId Slot)
    : QWidget(Host.Context().MainWindow, Qt::Tool), host_(Host), slot_(Slot) {
    setObjectName(QStringLiteral("frmTourData%1").arg(SlotIndex(Slot)));
    setWindowTitle(QStringLiteral("Tourinformationen"));
    setMinimumSize(300, 400);
    setMaximumSize(500, 500);
    resize(420, 420);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    lbxTourData_ = new QListWidget(this);
    lbxTourData_->setObjectName(QStringLiteral("lbxTourData"));
    lbxTourData_->setToolTip(kListHint);
    lbxTourData_->setUniformItemSizes(true);
    lbxTourData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbxTourData_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The program's list font (MS Sans Serif 8 pt and its stand-in).
    lbxTourData_->setFont(MarkupQFont(TMarkupFont{QStringLiteral("MS Sans Serif"), 8, Qt::black, 0}));
    rows_ = new TMarkupListDelegate(lbxTourData_, TourDataListDialect(),
                                    TListRowLook{palette().color(QPalette::Button), kEvenRowShade, kSelectedShade,
                                                 QColor(), kRowHeight});
    lbxTourData_->setItemDelegate(rows_);
    // The rows are created empty once; Fill only changes their texts and relies on all of them
    // being there.
    for (int i = 0; i < TourDataRowCount; ++i) lbxTourData_->addItem(QString());
    // Both scroll bars are off, so the list has to be exactly as high as its rows plus the frame
    // above and below: 10 rows with a frame of 1 would need 10 * 15 + 2 = 152 pixels. Spare height
    // goes to the note, which alone has a stretch factor.
    lbxTourData_->setFixedHeight(TourDataRowCount * kRowHeight + 2 * lbxTourData_->frameWidth());
    v->addWidget(lbxTourData_);

    lbHdNote_ = new QLabel(QStringLiteral("Notiz"), this);
    lbHdNote_->setObjectName(QStringLiteral("lbHdNote"));
    QFont bold = lbHdNote_->font();
    bold.setBold(true);
    lbHdNote_->setFont(bold);
    v->addWidget(lbHdNote_);
    reNote_ = new QTextEdit(this);
    reNote_->setObjectName(QStringLiteral("reNote"));
    reNote_->setReadOnly(true);
    reNote_->setAcceptRichText(false);
    v->addWidget(reNote_, 1);

    // A neutral colour to begin with; Open replaces it with the slot's. rows_ and reNote_ must
    // exist by now, as SetColour uses both.
    SetColour(palette().color(QPalette::Button));

    shell::TWindowHooks hooks;
    hooks.OpenedBy = WindowId(Slot);
    hooks.SlotsChanged = [this](const TSlotsChange& change) {
        // A new tour in the slot fills the window again.
        if (change.Kind == TSlotsChange::AddLoaded && change.Slot == slot_) Fill(host_.Context().Slots->Slot(slot_));
    };
    // Nothing is redrawn: the options only matter for the pause hint, which reads them when it is
    // next asked for.
    hooks.OptionsChanged = [this] { SetOptions(host_.Context().Options()); };
    hooks.Hint = [this](shell::THintRequest& r) { return AdjustHint(r); };
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmTourData::~TfrmTourData() = default;

void TfrmTourData::Fill(const TTourSlot& tour) {
    tour_ = tour.TourInfo;
    const TTourDataTexts texts = TourDataTexts(tour.HacBase, tour.TourInfo, tour.BikerInfo);
    setWindowTitle(texts.Caption);
    // Bounded on both sides, so that neither a missing list item nor a missing text is accessed.
    for (int i = 0; i < TourDataRowCount && i < texts.Rows.size(); ++i) lbxTourData_->item(i)->setText(texts.Rows[i]);
    reNote_->setPlainText(QString(texts.Notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfrmTourData::SetColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    // The delegate needs the colour as well as the palette, since it paints the rows itself.
    rows_->SetBackground(colour);
    SetBase(lbxTourData_, colour);
    SetBase(reNote_, colour);
    lbxTourData_->viewport()->update();
}

void TfrmTourData::SetOptions(const TOptions& options) { options_ = options; }

void TfrmTourData::MoveTo(QPoint pos) {
    // The position is kept as wanted, not as corrected, so that showEvent can repeat the
    // calculation from the same starting point with the final frame size.
    wantedPos_ = pos;
    const QScreen* screen = QGuiApplication::screenAt(pos);
    // The point may lie on no screen, for instance when the panel is partly moved off the desktop;
    // then the main window's screen decides, and after it the primary one.
    if (!screen && host_.Context().MainWindow) screen = host_.Context().MainWindow->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect frame(pos, frameGeometry().size());
    move(screen ? KeepOnScreen(frame, screen->geometry()) : pos);
}

void TfrmTourData::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Its outer size is known now: kept inside the screen with it.
    if (wantedPos_ && !event->spontaneous()) MoveTo(*wantedPos_);
}

bool TfrmTourData::AdjustHint(shell::THintRequest& r) const {
    if (r.Control != lbxTourData_) return true;
    // The cursor position is relative to the list with its frame, indexAt expects viewport
    // coordinates. With a frame of 1, the point (10, 16) becomes (9, 15), which is the second row
    // when rows are 15 high.
    const QPoint inViewport = lbxTourData_->viewport()->mapFrom(lbxTourData_, r.CursorPos);
    const int row = lbxTourData_->indexAt(inViewport).row();
    // The way back: visualRect answers in viewport coordinates, while the hint's rectangle is
    // given relative to the list.
    const auto rowRect = [this](int i) {
        const QRect cell = lbxTourData_->visualRect(lbxTourData_->model()->index(i, 0));
        return QRect(lbxTourData_->viewport()->mapTo(lbxTourData_, cell.topLeft()), cell.size());
    };
    if (row == TourDataPauseRow || row == TourDataPauseCountRow) {
        r.Text = PauseDetailsHint(tour_, options_.MinPauseTimeDiff);
        r.Extended = true;
        r.HideTimeout = kPauseHintTimeout;
        // Both pause rows share one hint, so the rectangle spans the two and moving between them
        // stays inside it.
        r.CursorRect = rowRect(TourDataPauseRow).united(rowRect(TourDataPauseCountRow));
    } else if (row >= 0) {
        // Moving on to the pause rows brings their hint.
        r.CursorRect = rowRect(row);
    }
    return true;
}
