#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Every box the program shows goes through one sink: a Qt one for the
// user, a recording one for tests.

enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

class MessageSink {
public:
    virtual ~MessageSink() = default;

    virtual MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                           MsgButtons buttons) = 0;

    // An input box; nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& initial) = 0;
};

// The sink in use; a recording sink until the application installs its own.
MessageSink& messages();
void setMessageSink(MessageSink* sink);

// The program's title, used by boxes that have no title of their own.
inline const QString kProgramTitle = QStringLiteral("Тарвиль");
// The suite's name: the error box's title and the settings' application name.
inline const QString kSuiteName = QStringLiteral("Велунта");

// A plain box with the program's title unless another is given.
MsgAnswer Msg_Box(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                  MsgIcon icon = MsgIcon::None, const QString& title = kProgramTitle);

// While it lives, a command that stops at its first failure tells it once: the
// first box shows, a later box with only an Ok button is dropped (answered Ok),
// a question still shows. Scopes nest; the sink in use comes back at the end.
class OneBoxScope {
public:
    OneBoxScope();
    ~OneBoxScope();
    OneBoxScope(const OneBoxScope&) = delete;
    OneBoxScope& operator=(const OneBoxScope&) = delete;

private:
    class Sink;
    MessageSink* previous_;
    std::unique_ptr<Sink> sink_;
};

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
        QString initial;
    };

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                   MsgButtons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;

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
    std::deque<std::pair<bool, QString>> inputs_;
};
