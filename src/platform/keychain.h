#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

/// The device's secure credential storage: named text entries, asynchronously.
class Keychain {
public:
    struct Read {
        bool ok = false;              ///< The store answered.
        std::optional<QString> value; ///< Empty when no such entry exists.
        QString failure;
    };

    virtual ~Keychain() = default;
    virtual void read(const QString& name, std::function<void(const Read&)> done) = 0;
    /// Told whether the store confirmed that it holds the value.
    virtual void write(const QString& name, const QString& value,
                       std::function<void(bool)> done) = 0;
    /// Told whether the entry is gone (missing counts as gone).
    virtual void remove(const QString& name, std::function<void(bool)> done) = 0;
};

/// The system's secret service, with no insecure fallback.
class SystemKeychain : public Keychain {
public:
    explicit SystemKeychain(QString service);
    void read(const QString& name, std::function<void(const Read&)> done) override;
    void write(const QString& name, const QString& value, std::function<void(bool)> done) override;
    void remove(const QString& name, std::function<void(bool)> done) override;

private:
    QString service_;
};

} // namespace platform
