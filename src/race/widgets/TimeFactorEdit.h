#pragma once
// A spin edit that takes any text: the arrows step by Increment within
// [Minimum, Maximum], and what the user types stays as typed, so that the
// owner can judge it (a time factor of "0" or "abc" is marked, not
// silently replaced).
#include <QAbstractSpinBox>
#include <optional>

class TTimeFactorEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TTimeFactorEdit(int Minimum, int Maximum, int Increment, QWidget* Parent);

    QString Text() const;
    void SetText(const QString& Text);
    // The text as an integer, none when it is no integer.
    std::optional<int> Typed() const;
    // Marked: a yellow field.
    void SetMarked(bool Marked);
    bool Marked() const { return marked_; }
    void SelectAll();

signals:
    void TextChanged(const QString& Text);

protected:
    QValidator::State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;
    void stepBy(int Steps) override;
    StepEnabled stepEnabled() const override;

private:
    const int min_, max_, increment_;
    bool marked_ = false;
};
