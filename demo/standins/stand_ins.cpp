#include "standins/stand_ins.h"

#include "standins/backend/backend.h"
#include "standins/data/calendar.h"
#include "standins/facebook/facebook.h"
#include "standins/legacy/legacy_server.h"
#include "standins/legacy/triathlon_site.h"
#include "standins/photo_host.h"
#include "standins/store/object_store.h"
#include "standins/twitter/twitter.h"
#include "standins/web_site.h"

namespace demo {

StandIns::StandIns(const QDateTime& now)
{
    // `now` reaches only the backend, by way of this calendar.
    const Calendar calendar(now);
    // The web and photo addresses can be passed on before those servers have routes, since a
    // server has its port from construction.
    serveBackend(backend_, calendar, web_.url(), photos_.url());
    servePhotos(photos_);
    serveLegacy(legacy_);
    // The weekend's own pages come first: the first route that matches answers.
    serveTriathlonSite(web_);
    serveFacebook(facebook_, facebookRedirectAddress());
    serveTwitter(twitter_, twitterCallbackAddress());
    serveWebSite(web_);
    // These are the same keys that environment() hands out.
    serveStore(store_, sample::bucket, sample::storeAccessKeyId, sample::storeSecretKey);
}

QString StandIns::facebookRedirectAddress() const
{
    return web_.url() + "/return/facebook";
}

QString StandIns::twitterCallbackAddress() const
{
    return web_.url() + "/return/twitter";
}

QMap<QString, QString> StandIns::environment() const
{
    const QString web = web_.url();
    QStringList courseMaps;
    // Gives five addresses, ending in /triathlon/maps/1 to /triathlon/maps/5. They share one
    // variable below, separated by spaces, so an address must not contain a space itself.
    for (int course = 1; course <= 5; ++course)
        courseMaps << web + "/triathlon/maps/" + QString::number(course);

    // url() ends without a slash, so each entry brings its own. The S3 domain and the reachability
    // host are a host and port without a scheme, hence port() there. The 203 in the registration
    // page is written out and equals the id of sample::raceNextWeek; changing that id leaves this
    // address as it is.
    return {
        {"RACEAPP_MARVO_API", backend_.url() + "/marvo-server/"},
        {"RACEAPP_LEGACY_MARVO_API", legacy_.url() + "/marvo-server/"},

        {"RACEAPP_S3_DOMAIN", QString("s3.localhost:%1").arg(store_.port())},
        {"RACEAPP_S3_ACCESS_KEY_ID", sample::storeAccessKeyId},
        {"RACEAPP_S3_SECRET_KEY", sample::storeSecretKey},

        {"RACEAPP_FACEBOOK_APP_ID", sample::facebookAppId},
        {"RACEAPP_FACEBOOK_DIALOG_URL", facebook_.url() + "/"},
        {"RACEAPP_FACEBOOK_GRAPH_URL", facebook_.url() + "/"},
        {"RACEAPP_FACEBOOK_REDIRECT_URL", facebookRedirectAddress()},

        {"RACEAPP_TWITTER_API_URL", twitter_.url() + "/"},
        {"RACEAPP_TWITTER_CONSUMER_KEY", sample::twitterConsumerKey},
        {"RACEAPP_TWITTER_CONSUMER_SECRET", sample::twitterConsumerSecret},
        {"RACEAPP_TWITTER_CALLBACK_ADDRESS", twitterCallbackAddress()},

        {"RACEAPP_WEBSITE_URL", web + "/home"},
        {"RACEAPP_PRIVACY_POLICY_URL", web + "/privacy"},
        {"RACEAPP_TERMS_OF_SERVICE_URL", web + "/terms"},
        {"RACEAPP_LICENSES_URL", web + "/licenses"},
        {"RACEAPP_PRIZE_RULES_URL", web + "/prize-rules"},
        {"RACEAPP_SPONSOR_SHOP_URL", web + "/shop"},
        {"RACEAPP_EVENT_DIRECTOR_SIGN_UP_URL", web + "/directors"},
        {"RACEAPP_DEMO_REGISTRATION_PAGE_URL", web + "/events/203"},
        {"RACEAPP_DEMO_COURSE_MAP_URL", web + "/demo/course-map.pdf"},

        {"RACEAPP_INFO_IMAGE_URL", web + "/triathlon/info.png"},
        {"RACEAPP_SPONSOR_IMAGE_URL", web + "/triathlon/sponsors.png"},
        {"RACEAPP_EVENT_WEBSITE_URL", web + "/triathlon"},
        {"RACEAPP_PROGRAMME_URL", web + "/triathlon/programme"},
        {"RACEAPP_COURSE_MAP_ADDRESSES", courseMaps.join(' ')},
        {"RACEAPP_DRUMLO_RACE_URL", web + "/drumlo"},
        {"RACEAPP_DRUMLO_TWITTER_CONSUMER_KEY", sample::twitterConsumerKey},
        {"RACEAPP_DRUMLO_TWITTER_CONSUMER_SECRET", sample::twitterConsumerSecret},
        // The web site's stand-in answers for the well-known host.
        {"RACEAPP_REACHABILITY_HOST", QString("127.0.0.1:%1").arg(web_.port())},
    };
}

} // namespace demo
