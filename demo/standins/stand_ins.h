#pragma once

#include "standins/samples.h"
#include "standins/server.h"

#include <QDateTime>
#include <QMap>
#include <QString>

namespace demo {

/// Every outside service that the app talks to, running on loopback with fresh sample data.
/// Starting and stopping a set takes a few milliseconds, so each test has its own.
class StandIns {
public:
    /// The sample events are dated relative to `now`.
    explicit StandIns(const QDateTime& now);

    Server& backend() { return backend_; }
    /// The host of the sample photos' files.
    Server& photos() { return photos_; }
    Server& store() { return store_; }
    Server& facebook() { return facebook_; }
    Server& twitter() { return twitter_; }
    Server& legacy() { return legacy_; }
    /// Web sites, course maps and legal pages.
    Server& web() { return web_; }

    /// The addresses that the social networks have registered for the app to return to.
    QString facebookRedirectAddress() const;
    QString twitterCallbackAddress() const;

    /// The RACEAPP_ variables that point the app at these servers.
    QMap<QString, QString> environment() const;

private:
    Server backend_;
    Server photos_;
    Server store_;
    Server facebook_;
    Server twitter_;
    Server legacy_;
    Server web_;
};

} // namespace demo
