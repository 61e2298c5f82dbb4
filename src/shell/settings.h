#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace shell {

/// Everything that is fixed at start-up. Each setting has its default in one table; the
/// environment overrides it under "RACEAPP_" and the setting's name in upper snake case.
struct Settings {
    QString marvoAPI;       ///< The backend's base address, ending in "/marvo-server/".
    QString legacyMarvoAPI; ///< The older event-day backend.
    QString appCompany;     ///< The brand of this build.
    QString websiteURL;     ///< Replaces the brand's own web site when set.
    QString privacyPolicyURL;
    QString termsOfServiceURL;
    QString licensesURL;
    QString registrationFormURL; ///< The series' own registration form, for any race.
    QString prizeRulesURL;
    QString sponsorShopURL;
    QString eventDirectorSignUpURL;
    QString demoRegistrationPageURL;
    QString demoCourseMapURL;

    QString s3Domain; ///< The object store's host, which may carry a port.
    QString s3Bucket;
    QString s3AccessKeyId;
    QString s3SecretKey;

    QString facebookAppId;
    QString facebookDialogURL;
    QString facebookGraphURL;
    QString facebookRedirectURL;
    QString twitterApiURL;
    QString twitterConsumerKey;
    QString twitterConsumerSecret;
    QString twitterCallbackAddress;
    QString shareTweetHandle;
    QString shareTweetSite;

    QString sponsorSocialHandle;
    QString sponsorShopName;
    QString seriesSiteName;
    QString contactPhoneText;

    QString infoImageURL;
    QString sponsorImageURL;
    QString eventWebsiteURL;
    QString programmeURL;
    QString courseMapAddresses; ///< Five addresses, separated by blanks.
    QString reportMailAddress;
    QString drumloRaceURL; ///< The page of the older card's race, which its posts link to.
    QString drumloTwitterConsumerKey;
    QString drumloTwitterConsumerSecret;
    /// A well-known web host whose port 80 (or the port after ":") tells whether the network
    /// can be reached.
    QString reachabilityHost;

    /// The defaults, overridden by `environment` (the process environment when empty). A setting
    /// that is malformed gives an error, one sentence naming the variable.
    static Settings load(const QMap<QString, QString>& environment, QString* error);
    static QMap<QString, QString> processEnvironment();
    /// "marvoAPI" -> "RACEAPP_MARVO_API".
    static QString variableOf(const QString& name);
};

} // namespace shell
