#pragma once

#include <QUrl>

namespace platform {

/// Opens addresses outside the app; the app does not learn what became of them.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& address) = 0;
};

/// The system's browser and mail program.
class SystemBrowser : public Browser {
public:
    void open(const QUrl& address) override;
};

} // namespace platform
