#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// Every box the program shows goes through one sink: a Qt one for the
// user, others for tests and tools.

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

// The sink in use. Until one is installed, and after nullptr, each box is
// written to stderr and answered with its safe button (safeAnswer); an input
// box is cancelled.
MessageSink& messages();
void setMessageSink(MessageSink* sink);

// The answer that changes nothing: No or Cancel, Ok for a box with Ok alone.
MsgAnswer safeAnswer(MsgButtons buttons);
// The answer of the box's first button: Ok, Yes or Retry.
MsgAnswer firstButton(MsgButtons buttons);

// The program's title, used by boxes that have no title of their own.
inline const QString kProgramTitle = QStringLiteral("Тарвиль");
// The suite's name: the error box's title and the settings' application name.
inline const QString kSuiteName = QStringLiteral("Велунта");

// A plain box with the program's title unless another is given.
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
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
