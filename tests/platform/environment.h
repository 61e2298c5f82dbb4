#pragma once

#include <QByteArray>

namespace testing_support {

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~Setting() { qputenv(name_, old_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

} // namespace testing_support
