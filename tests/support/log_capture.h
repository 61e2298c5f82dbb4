/*
 * Puts its own function in as Qt's message handler for as long as the object lives, keeps each
 * message's text and hands the message on to the handler found there before. That function is
 * static, so it reaches the object through a shared pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testing_support {

/// Collects every line the app writes to the log while it lives, as well as letting it through.
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        // One capture at a time: this clears the pointer and does not bring back an outer capture.
        current() = nullptr;
        qInstallMessageHandler(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& part) const
    {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const QString& line) { return line.contains(part); });
    }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (LogCapture* capture = current()) {
            // Only the bare text is kept, without type or category.
            capture->lines_ << message;
            if (capture->previous_)
                capture->previous_(type, context, message);
        }
    }

    QtMessageHandler previous_;
    QStringList lines_;
};

} // namespace testing_support
