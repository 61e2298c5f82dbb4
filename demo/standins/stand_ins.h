#pragma once

#include "standins/samples.h"
#include "standins/server.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>

namespace demo {

/// Every outside service that the app talks to, running on loopback with fresh sample data.
/// Starting and stopping a set takes a millisecond or two, so each test has its own.
class StandIns {
public:
    /// The sample events are dated relative to `now`.
    explicit StandIns(const QDateTime& now);
    ~StandIns();
    Q_DISABLE_COPY_MOVE(StandIns)

    Server& backend();
    /// The host of the sample photos' files.
    Server& photos();
    Server& store();
    Server& facebook();
    Server& twitter();
    Server& legacy();
    /// Web sites, course maps and legal pages.
    Server& web();

    /// The RACEAPP_ variables that point the app at these servers.
    QMap<QString, QString> environment() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

} // namespace demo
