/*
 * Keeps what the program showed and what the test wants answered. Both kinds of box share one
 * record list, so their order on screen can be checked, while their scripted replies wait in
 * separate queues.
 */
#pragma once

#include "common/messages.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

// Records every box and answers from a script (Ok / the first button when empty).
class RecordingSink : public MessageSink {
public:
    struct Record {
        enum class Kind { Box, Input };
        Kind kind = Kind::Box;
        QString title;
        QString text;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        // The text an input box started with; empty for a Box record.
        QString initial;
    };

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                   MsgButtons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;

    // The answer is returned as given, without a check that the box offers such a button.
    void answer(MsgAnswer a) { answers_.push_back(a); }
    // Scripted input: the typed text, or cancel.
    void answerInput(const QString& text) { inputs_.push_back({true, text}); }
    void cancelInput() { inputs_.push_back({false, QString()}); }

    const std::vector<Record>& records() const { return records_; }
    QStringList texts() const;
    void clear();

private:
    std::vector<Record> records_;
    std::deque<MsgAnswer> answers_;
    // The flag is true for typed text and false for a cancel, whose text is ignored.
    std::deque<std::pair<bool, QString>> inputs_;
};
