/*
 * Builds one rider's frame and updates it from three independent inputs: texts, visible rows and
 * the greyed state. captions_ and values_ are parallel arrays indexed by TAnimRow, and so are
 * kCaptions and the table in SetTexts, so a new or moved row has to change in all of them. Text
 * colours and the picture are set in one place, ApplyColours, which works from slot_ and greyed_.
 */
#include "race/widgets/AnimDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "race/widgets/RiderPictures.h"

namespace {

// Decoded with fromUtf8 when the labels are made, as "Höhe:" is not plain ASCII.
const char* const kCaptions[arCount] = {"Ort:", "Höhe:", "Geschw.:", "Puls:", "Leistung:", "Cadence:"};
const QColor kGrey(0xA0, 0xA0, 0xA0);

void SetTextColour(QLabel* Label, const QColor& Colour) {
    QPalette pal = Label->palette();
    // QLabel draws its text in WindowText; the rest of the palette stays as it is.
    pal.setColor(QPalette::WindowText, Colour);
    Label->setPalette(pal);
}

QFont SmallFont(bool Bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(7.5);
    f.setBold(Bold);
    return f;
}

}  // namespace

TfrAnimDisplay::TfrAnimDisplay(int Slot, QWidget* Parent) : QFrame(Parent), slot_(Slot) {
    setObjectName(QStringLiteral("frAnimDisplay%1").arg(Slot));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Without this a child widget does not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(1);
    auto* head = new QHBoxLayout;
    head->setSpacing(4);
    imgRider_ = new QLabel(this);
    // The label's size is fixed, so swapping the picture for the greyed one cannot move the name.
    imgRider_->setFixedSize(RiderPicture(Slot).size());
    lbName_ = new QLabel(this);
    lbName_->setObjectName(QStringLiteral("lbName"));
    lbName_->setFont(SmallFont(true));
    head->addWidget(imgRider_);
    head->addWidget(lbName_, 1);
    v->addLayout(head);

    // Two columns of three rows.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int row = 0; row < arCount; ++row) {
        captions_[static_cast<size_t>(row)] = new QLabel(QString::fromUtf8(kCaptions[row]), this);
        values_[static_cast<size_t>(row)] = new QLabel(this);
        values_[static_cast<size_t>(row)]->setObjectName(QStringLiteral("lbValue%1").arg(row));
        captions_[static_cast<size_t>(row)]->setFont(SmallFont());
        values_[static_cast<size_t>(row)]->setFont(SmallFont(true));
        values_[static_cast<size_t>(row)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // arPower is row 4: grid row 1, columns 3 and 4. Column 2 stays empty as the gutter.
        const int column = row < 3 ? 0 : 3;
        grid->addWidget(captions_[static_cast<size_t>(row)], row % 3, column);
        grid->addWidget(values_[static_cast<size_t>(row)], row % 3, column + 1);
    }
    grid->setColumnMinimumWidth(2, 10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    v->addLayout(grid);
    v->addStretch(1);
    shown_.fill(true);
    SetTexts(PlaceholderTexts());
    // Called directly, since SetGreyed(false) would return at once with greyed_ still false.
    ApplyColours();
}

void TfrAnimDisplay::SetRiderName(const QString& ShortName) { lbName_->setText(ShortName); }

void TfrAnimDisplay::SetTexts(const TRiderTexts& T) {
    const QString* texts[arCount] = {&T.Pos, &T.Height, &T.Speed, &T.HeartRate, &T.Power, &T.Cadence};
    for (int row = 0; row < arCount; ++row)
        if (values_[static_cast<size_t>(row)]->text() != *texts[row])
            values_[static_cast<size_t>(row)]->setText(*texts[row]);
}

void TfrAnimDisplay::SetRowsVisible(const TAnimRows& Rows) {
    // Kept apart from the labels, whose isVisible() is false as long as the frame itself is
    // hidden.
    shown_ = Rows;
    for (int row = 0; row < arCount; ++row) {
        captions_[static_cast<size_t>(row)]->setVisible(Rows[static_cast<size_t>(row)]);
        values_[static_cast<size_t>(row)]->setVisible(Rows[static_cast<size_t>(row)]);
    }
}

void TfrAnimDisplay::SetGreyed(bool Greyed) {
    // Saves the picture and palettes from being set again when a state update changes nothing
    // here.
    if (Greyed == greyed_) return;
    greyed_ = Greyed;
    ApplyColours();
}

QString TfrAnimDisplay::Value(TAnimRow Row) const { return values_[static_cast<size_t>(Row)]->text(); }

bool TfrAnimDisplay::RowShown(TAnimRow Row) const { return shown_[static_cast<size_t>(Row)]; }

void TfrAnimDisplay::ApplyColours() {
    const QColor ink = greyed_ ? kGrey : RiderColour(slot_);
    const QPixmap picture = RiderPicture(slot_);
    imgRider_->setPixmap(greyed_ ? GreyedPicture(picture) : picture);
    SetTextColour(lbName_, ink);
    for (QLabel* l : values_) SetTextColour(l, ink);
    for (QLabel* l : captions_) SetTextColour(l, greyed_ ? kGrey : QColor(0x30, 0x30, 0x30));
}
