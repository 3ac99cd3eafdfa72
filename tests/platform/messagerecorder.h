#pragma once

#include "messages.h"

#include <QList>
#include <QPair>

// Collects the messages a test provokes instead of showing boxes.
struct MessageRecorder {
    using Entry = QPair<Messages::Kind, QString>;
    static inline QList<Entry> entries;

    MessageRecorder() {
        entries.clear();
        Messages::setRecorder([](Messages::Kind kind, const QString& text) {
            entries.append({kind, text});
        });
    }
    ~MessageRecorder() { Messages::setRecorder(nullptr); }
};
