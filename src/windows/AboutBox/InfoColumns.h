#pragma once
// One of the about box's two tables in its scroll box: a column of captions
// that does not wrap and a column of values that does. Long values wrap
// into more lines than their captions; the value column then grows in
// steps of 10 pixels up to a limit, and the box scrolls sideways.
#include <QScrollArea>
#include <QStringList>

class QLabel;

class TInfoColumns : public QScrollArea {
    Q_OBJECT
public:
    TInfoColumns(int CaptionWidth, QWidget* Parent);
    void SetLines(const QStringList& Captions, const QStringList& Values);
    const QStringList& Captions() const { return captions_; }
    const QStringList& Values() const { return values_; }
    QLabel* CaptionColumn() const { return caption_; }
    QLabel* ValueColumn() const { return value_; }
    // The lines the value column takes at Width, wrapped.
    int WrappedLines(int Width) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Arrange();
    QWidget* content_;
    QLabel* caption_;
    QLabel* value_;
    int designedCaptionWidth_;
    int captionWidth_;
    QStringList captions_, values_;
};
