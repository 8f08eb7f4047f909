#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// The parts of a zip package in their stored order, read and written whole.
class Package {
public:
    struct Part {
        std::string name;
        QByteArray data;
    };

    // The most bytes all parts may unpack to.
    static constexpr std::size_t kMaxUnpacked = std::size_t(64) << 20;

    // WorkbookError (without the path) when the file is missing, unreadable or not a zip archive,
    // when a part name is absolute or leaves the package (".." steps, "\\"),
    // or when the parts unpack to more than kMaxUnpacked.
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
