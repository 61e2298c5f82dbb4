#include "standins/stand_ins.h"

#include "standins/backend/backend.h"
#include "standins/data/calendar.h"
#include "standins/legacy/legacy_server.h"
#include "standins/legacy/triathlon_site.h"
#include "standins/photo_host.h"

namespace demo {

StandIns::StandIns(const QDateTime& now)
{
    const Calendar calendar(now);
    serveBackend(backend_, calendar, web_.url(), photos_.url());
    servePhotos(photos_);
    serveLegacy(legacy_);
    serveTriathlonSite(web_);
}

QMap<QString, QString> StandIns::environment() const
{
    const QString web = web_.url();
    QStringList courseMaps;
    for (int course = 1; course <= 5; ++course)
        courseMaps << web + "/triathlon/maps/" + QString::number(course);

    return {
        {"RACEAPP_MARVO_API", backend_.url() + "/marvo-server/"},
        {"RACEAPP_LEGACY_MARVO_API", legacy_.url() + "/marvo-server/"},

        {"RACEAPP_S3_DOMAIN", QString("s3.localhost:%1").arg(store_.port())},
        {"RACEAPP_S3_ACCESS_KEY_ID", sample::storeAccessKeyId},
        {"RACEAPP_S3_SECRET_KEY", sample::storeSecretKey},

        {"RACEAPP_FACEBOOK_APP_ID", sample::facebookAppId},
        {"RACEAPP_FACEBOOK_DIALOG_URL", facebook_.url() + "/"},
        {"RACEAPP_FACEBOOK_GRAPH_URL", facebook_.url() + "/"},
        {"RACEAPP_FACEBOOK_REDIRECT_URL", web + "/return/facebook"},

        {"RACEAPP_TWITTER_API_URL", twitter_.url() + "/"},
        {"RACEAPP_TWITTER_CONSUMER_KEY", sample::twitterConsumerKey},
        {"RACEAPP_TWITTER_CONSUMER_SECRET", sample::twitterConsumerSecret},
        {"RACEAPP_TWITTER_CALLBACK_ADDRESS", web + "/return/twitter"},

        {"RACEAPP_WEBSITE_URL", web + "/home"},
        {"RACEAPP_PRIVACY_POLICY_URL", web + "/privacy"},
        {"RACEAPP_TERMS_OF_SERVICE_URL", web + "/terms"},
        {"RACEAPP_LICENSES_URL", web + "/licenses"},
        {"RACEAPP_PRIZE_RULES_URL", web + "/prize-rules"},
        {"RACEAPP_SPONSOR_SHOP_URL", web + "/shop"},
        {"RACEAPP_EVENT_DIRECTOR_SIGN_UP_URL", web + "/directors"},
        {"RACEAPP_DEMO_REGISTRATION_PAGE_URL", web + "/events/203"},
        {"RACEAPP_DEMO_COURSE_MAP_URL", web + "/events/203/maps/1"},

        {"RACEAPP_INFO_IMAGE_URL", web + "/triathlon/info.png"},
        {"RACEAPP_SPONSOR_IMAGE_URL", web + "/triathlon/sponsors.png"},
        {"RACEAPP_EVENT_WEBSITE_URL", web + "/triathlon"},
        {"RACEAPP_PROGRAMME_URL", web + "/triathlon/programme"},
        {"RACEAPP_COURSE_MAP_ADDRESSES", courseMaps.join(' ')},
        {"RACEAPP_DRUMLO_RACE_URL", web + "/drumlo"},
        {"RACEAPP_DRUMLO_TWITTER_CONSUMER_KEY", sample::twitterConsumerKey},
        {"RACEAPP_DRUMLO_TWITTER_CONSUMER_SECRET", sample::twitterConsumerSecret},
    };
}

} // namespace demo
