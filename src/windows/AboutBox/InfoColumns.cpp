/*
 * Lays two plain text labels side by side inside a scroll area, one line of text per caption or
 * value. SetLines stores the lists, fits the caption column and calls Arrange, which also runs on
 * each resize. Arrange uses WrappedLines to find a width for the values and then sizes the labels
 * and their common parent by hand.
 */
#include "windows/AboutBox/InfoColumns.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

namespace {

// The value column grows while it is at most this wide.
constexpr int kWidestBeforeGrowing = 249;
constexpr int kGrowStep = 10;

QLabel* Column(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

}  // namespace

TInfoColumns::TInfoColumns(int CaptionWidth, QWidget* Parent)
    : QScrollArea(Parent), designedCaptionWidth_(CaptionWidth), captionWidth_(CaptionWidth)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Button);
    content_ = new QWidget;
    content_->setBackgroundRole(QPalette::Button);
    caption_ = Column(content_);
    value_ = Column(content_);
    value_->setWordWrap(true);
    setWidget(content_);
    // Arrange sets the content's size itself. It may be wider than the viewport, and that is what
    // makes the box scroll sideways.
    setWidgetResizable(false);
}

int TInfoColumns::WrappedLines(int Width) const
{
    const QFontMetrics fm(value_->font());
    int lines = 0;
    for (const QString& v : values_) {
        // An empty value is measured as a space and the count is at least 1, so it still takes a
        // line. Heights are rounded to the nearest line: with a spacing of 14, a height of 27
        // gives (27 + 7) / 14 = 2.
        const QRect r = fm.boundingRect(QRect(0, 0, Width, 1 << 20), Qt::TextWordWrap, v.isEmpty() ? QStringLiteral(" ") : v);
        lines += std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    }
    return lines;
}

void TInfoColumns::SetLines(const QStringList& Captions, const QStringList& Values)
{
    captions_ = Captions;
    values_ = Values;
    // The stand-ins for the Windows fonts run wider: the captions get the
    // room they need beyond the column's designed width.
    const QFontMetrics fm(caption_->font());
    // Starts again from the designed width, so that long captions of an earlier call do not keep
    // the column wide.
    captionWidth_ = designedCaptionWidth_;
    for (const QString& c : Captions)
        captionWidth_ = std::max(captionWidth_, fm.horizontalAdvance(c) + 6);
    caption_->setText(Captions.join(QLatin1Char('\n')));
    value_->setText(Values.join(QLatin1Char('\n')));
    Arrange();
}

void TInfoColumns::resizeEvent(QResizeEvent* Event)
{
    QScrollArea::resizeEvent(Event);
    Arrange();
}

void TInfoColumns::Arrange()
{
    // The values start with the room the box leaves beside the captions.
    int width = std::max(kGrowStep, viewport()->width() - captionWidth_ - verticalScrollBar()->sizeHint().width());
    // More lines than captions means that some value wraps. A start of 205 grows to 215, 225 and
    // so on and stops at 255 at the latest; a start above 249 does not grow at all.
    while (WrappedLines(width) > captions_.size() && width <= kWidestBeforeGrowing)
        width += kGrowStep;
    const QFontMetrics fm(caption_->font());
    const int captionHeight = fm.lineSpacing() * std::max<int>(1, captions_.size()) + fm.descent();
    caption_->setGeometry(0, 0, captionWidth_, captionHeight);
    // The values may still wrap at the final width, so their label takes the height it needs
    // there, but no less than the captions.
    value_->setGeometry(captionWidth_, 0, width, std::max(captionHeight, value_->heightForWidth(width)));
    content_->resize(captionWidth_ + width, std::max(caption_->height(), value_->height()));
}
