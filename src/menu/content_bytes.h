#pragma once

#include <QString>

#include <string>

// Appends the bytes of values one after another to a buffer, whose room is
// kept from one use to the next: what tells two menus, or two entries, apart.
class ContentBytes {
public:
    explicit ContentBytes(std::string& bytes) : bytes_(bytes) {}

    template <class T>
    void raw(const T& value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length, then the UTF-16 units.
    void text(const QString& s)
    {
        raw(s.size());
        bytes_.append(reinterpret_cast<const char*>(s.constData()), size_t(s.size()) * sizeof(QChar));
    }

private:
    std::string& bytes_;
};
