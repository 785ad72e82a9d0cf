#pragma once
// A message sink for tests: records every box, question and status text
// instead of showing them.
#include <QString>
#include <map>
#include <vector>

#include "app/settings/Messages.h"

class TRecordingMessageSink : public IMessageSink {
public:
    struct TBox {
        TMessageKind Kind;
        QString Text;
    };
    std::vector<TBox> Boxes;
    std::vector<QString> Questions;
    std::map<int, QString> Status;
    bool Answer = true;  // what Confirm() answers

    void ShowMessage(TMessageKind Kind, const QString& Text) override { Boxes.push_back({Kind, Text}); }
    bool Confirm(const QString& Text) override {
        Questions.push_back(Text);
        return Answer;
    }
    void SetStatusText(int Panel, const QString& Text) override { Status[Panel] = Text; }
};
