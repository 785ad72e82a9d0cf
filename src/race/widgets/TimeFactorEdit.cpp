/*
 * Implements a spin box that leaves judging its text to the owner. Validation accepts everything
 * and fixup changes nothing, so typed text survives; only the arrows enforce the range.
 */
#include "race/widgets/TimeFactorEdit.h"

#include <QLineEdit>
#include <algorithm>

TTimeFactorEdit::TTimeFactorEdit(int Minimum, int Maximum, int Increment, QWidget* Parent)
    : QAbstractSpinBox(Parent), min_(Minimum), max_(Maximum), increment_(Increment) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    // The signal also fires when code changes the text, so SetText and arrow steps reach the owner
    // like typing does.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TTimeFactorEdit::TextChanged);
}

QString TTimeFactorEdit::Text() const { return lineEdit()->text(); }

void TTimeFactorEdit::SetText(const QString& Text) { lineEdit()->setText(Text); }

// Spaces around the number are ignored, and numbers outside the range are returned as they are.
std::optional<int> TTimeFactorEdit::Typed() const {
    bool ok = false;
    const int v = Text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

void TTimeFactorEdit::SetMarked(bool Marked) {
    if (Marked == marked_) return;
    marked_ = Marked;
    QPalette pal = palette();
    // Unmarking takes the base colour from a default palette, not from the one in use, which is
    // yellow by then.
    pal.setColor(QPalette::Base, Marked ? QColor(Qt::yellow) : QPalette().color(QPalette::Base));
    setPalette(pal);
    lineEdit()->setPalette(pal);
}

void TTimeFactorEdit::SelectAll() { lineEdit()->selectAll(); }

QValidator::State TTimeFactorEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void TTimeFactorEdit::fixup(QString&) const {}

void TTimeFactorEdit::stepBy(int Steps) {
    // With a range of 1 to 100 and steps of 10, "abc" steps up to 11 and "250" steps down to 90.
    const int from = std::clamp(Typed().value_or(min_), min_, max_);
    SetText(QString::number(std::clamp(from + Steps * increment_, min_, max_)));
}

QAbstractSpinBox::StepEnabled TTimeFactorEdit::stepEnabled() const {
    const std::optional<int> v = Typed();
    StepEnabled e = StepNone;
    // Text that is no integer enables both arrows, so a step can lead back to a number.
    if (!v || *v < max_) e |= StepUpEnabled;
    if (!v || *v > min_) e |= StepDownEnabled;
    return e;
}
