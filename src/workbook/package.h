#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// The parts of a zip package in their stored order, read and written whole.
class Package {
public:
    struct Part {
        std::string name;
        QByteArray data;
    };

    // WorkbookError when the file is missing, unreadable or not a zip archive.
    static Package read(const QString& path);

    const QByteArray* find(const std::string& name) const;
    // Replaces the data of the named package member, or appends a new one.
    void put(const std::string& name, QByteArray data);
    void remove(const std::string& name);
    const std::vector<Part>& parts() const { return parts_; }

    // Writes a temporary file beside `path` and renames it into place; on a
    // failure no file is left and WorkbookError says why.
    void write(const QString& path) const;

private:
    std::vector<Part> parts_;
};
