#pragma once

#include "recording_sink.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Takes values from a fuzz input in order; past its end every value is 0.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }

    uint8_t byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }

    int upTo(int n) { return n <= 0 ? 0 : byte() % (n + 1); }

    // Up to `max` bytes as Latin-1 characters.
    QString raw(int max)
    {
        const int n = upTo(max);
        QString text;
        for (int i = 0; i < n && !empty(); ++i)
            text += QChar(char16_t(byte()));
        return text;
    }

    // One of the given texts, or now and then raw bytes.
    QString pick(std::initializer_list<QStringView> texts, int rawMax = 12)
    {
        const int i = upTo(int(texts.size()));
        if (i == int(texts.size()))
            return raw(rawMax);
        return texts.begin()[i].toString();
    }

    // What is left, as UTF-8.
    QString rest()
    {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(size_));
        size_ = 0;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

// The boxes of the run, recorded; the first call makes it the message sink.
RecordingSink& fuzzSink();

// Ends the run with a message: libFuzzer reports it as a crash with the input.
[[noreturn]] void fuzzFail(const char* what);
#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzFail(#condition))
