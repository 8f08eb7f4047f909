#pragma once

#include "common/messages.h"

// Shows the program's boxes with QMessageBox and QInputDialog.
class QtMessageSink : public MessageSink {
public:
    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                   MsgButtons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;
};
