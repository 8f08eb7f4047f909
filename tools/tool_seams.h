#pragma once

#include "common/messages.h"
#include "reports/file_opener.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a tool puts in place of the user. Each box is kept for the tool to
// report. A tool that agrees answers Ok, Yes or Retry and takes the offered
// text of an input box; otherwise every box gets its safe answer and every
// input box is cancelled.
class ToolSink : public MessageSink {
public:
    enum class Answers { Safe, Agree };
    struct Box {
        QString title;
        QString text;
    };

    explicit ToolSink(Answers answers = Answers::Safe) : answers_(answers) {}

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon,
                   MsgButtons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override;

    const std::vector<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

private:
    Answers answers_;
    std::vector<Box> boxes_;
};

// Opens nothing: keeps the paths of the files it was given, for the tool.
class KeepingOpener : public FileOpener {
public:
    bool open(const QString& path, QString& why) override;
    const QStringList& paths() const { return paths_; }

private:
    QStringList paths_;
};
