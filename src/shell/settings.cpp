/*
 * Fills the run's settings from one constant table and a map of environment variables. A table row
 * ties a setting's name to a member, a default and a kind; load turns the name into its variable
 * with variableOf, takes the variable's value or else the default, lets problemWith judge it by
 * its kind, and stores it through the member pointer. The first refused value ends the load with
 * empty settings and a sentence for the caller. processEnvironment gathers the variables that such
 * a map can hold.
 */
#include "shell/settings.h"

#include <QHostAddress>
#include <QProcessEnvironment>
#include <QUrl>

#include <array>

namespace shell {
namespace {

// Chooses the check in problemWith. Text accepts anything, even an empty value, so a secret with
// no default does not stop the load. A new kind needs its own case there, because a value that
// falls out of that switch counts as good.
enum class Kind { Text, Address, Backend, Legacy, Brand, Host };

// The member pointer lets one loop fill every listed field: a new setting takes a field in
// Settings and a row in the table, and load stays as it is. The name also yields the environment
// variable, so renaming a row changes what has to be set outside the program.
struct Entry {
    const char* name;
    QString Settings::*member;
    const char* fallback;
    Kind kind;
};

// Defaults point at reserved names; secrets have none.
// clang-format off
const auto table = std::to_array<Entry>({
    {"marvoAPI",                &Settings::marvoAPI,                "https://api.raceapp.example/marvo-server/", Kind::Backend},
    {"legacyMarvoAPI",          &Settings::legacyMarvoAPI,          "http://legacy.raceapp.example:8080/marvo-server/", Kind::Legacy},
    {"appCompany",              &Settings::appCompany,              "ondrel", Kind::Brand},
    {"websiteURL",              &Settings::websiteURL,              "", Kind::Address},
    {"privacyPolicyURL",        &Settings::privacyPolicyURL,        "https://raceapp.example/privacy", Kind::Address},
    {"termsOfServiceURL",       &Settings::termsOfServiceURL,       "https://raceapp.example/terms", Kind::Address},
    {"licensesURL",             &Settings::licensesURL,             "https://raceapp.example/licenses", Kind::Address},
    {"registrationFormURL",     &Settings::registrationFormURL,     "https://raceapp.example/registration", Kind::Address},
    {"prizeRulesURL",           &Settings::prizeRulesURL,           "https://raceapp.example/prize-rules", Kind::Address},
    {"sponsorShopURL",          &Settings::sponsorShopURL,          "https://shop.raceapp.example/", Kind::Address},
    {"eventDirectorSignUpURL",  &Settings::eventDirectorSignUpURL,  "https://raceapp.example/directors", Kind::Address},
    {"demoRegistrationPageURL", &Settings::demoRegistrationPageURL, "https://raceapp.example/demo/registration", Kind::Address},
    {"demoCourseMapURL",        &Settings::demoCourseMapURL,        "https://raceapp.example/demo/course-map", Kind::Address},
    {"s3Domain",                &Settings::s3Domain,                "s3.store.example", Kind::Host},
    {"s3Bucket",                &Settings::s3Bucket,                "dirizuziz", Kind::Text},
    {"s3AccessKeyId",           &Settings::s3AccessKeyId,           "", Kind::Text},
    {"s3SecretKey",             &Settings::s3SecretKey,             "", Kind::Text},
    {"facebookAppId",           &Settings::facebookAppId,           "", Kind::Text},
    {"facebookDialogURL",       &Settings::facebookDialogURL,       "https://www.facebook.example/", Kind::Address},
    {"facebookGraphURL",        &Settings::facebookGraphURL,        "https://graph.facebook.example/", Kind::Address},
    {"facebookRedirectURL",     &Settings::facebookRedirectURL,     "https://raceapp.example/return/facebook", Kind::Address},
    {"twitterApiURL",           &Settings::twitterApiURL,           "https://api.twitter.example/", Kind::Address},
    {"twitterConsumerKey",      &Settings::twitterConsumerKey,      "", Kind::Text},
    {"twitterConsumerSecret",   &Settings::twitterConsumerSecret,   "", Kind::Text},
    {"twitterCallbackAddress",  &Settings::twitterCallbackAddress,  "https://raceapp.example/return/twitter", Kind::Address},
    {"shareTweetHandle",        &Settings::shareTweetHandle,        "@raceapp", Kind::Text},
    {"shareTweetSite",          &Settings::shareTweetSite,          "raceapp.example", Kind::Text},
    {"sponsorSocialHandle",     &Settings::sponsorSocialHandle,     "@sponsor", Kind::Text},
    {"sponsorShopName",         &Settings::sponsorShopName,         "the sponsor's shop", Kind::Text},
    {"seriesSiteName",          &Settings::seriesSiteName,          "raceapp.example", Kind::Text},
    {"contactPhoneText",        &Settings::contactPhoneText,        "555-0100", Kind::Text},
    {"infoImageURL",            &Settings::infoImageURL,            "https://raceapp.example/triathlon/info.png", Kind::Address},
    {"sponsorImageURL",         &Settings::sponsorImageURL,         "https://raceapp.example/triathlon/sponsors.png", Kind::Address},
    {"eventWebsiteURL",         &Settings::eventWebsiteURL,         "https://raceapp.example/triathlon", Kind::Address},
    {"programmeURL",            &Settings::programmeURL,            "https://raceapp.example/triathlon/programme", Kind::Address},
    {"courseMapAddresses",      &Settings::courseMapAddresses,      "", Kind::Text},
    {"reportMailAddress",       &Settings::reportMailAddress,       "report@raceapp.example", Kind::Text},
    {"drumloRaceURL",           &Settings::drumloRaceURL,           "https://raceapp.example/drumlo", Kind::Address},
    {"drumloTwitterConsumerKey", &Settings::drumloTwitterConsumerKey, "", Kind::Text},
    {"drumloTwitterConsumerSecret", &Settings::drumloTwitterConsumerSecret, "", Kind::Text},
    {"reachabilityHost",        &Settings::reachabilityHost,        "www.raceapp.example", Kind::Host},
});
// clang-format on

bool isLoopback(const QString& host)
{
    // The leading dot matters: "app.localhost" matches, "notlocalhost" does not. QUrl gives the
    // host in lower case, so no case folding is needed.
    if (host == "localhost" || host.endsWith(".localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

/// Why `value` is no good for a setting of this kind; empty when it is.
QString problemWith(Kind kind, const QString& value)
{
    // Strict mode refuses a malformed address, such as one with a blank in it, where the tolerant
    // mode would repair it. Text and Host make no use of this parse.
    const QUrl url(value, QUrl::StrictMode);
    switch (kind) {
    case Kind::Text:
        return {};
    case Kind::Address:
        if (value.isEmpty() ||
            (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
             !url.host().isEmpty()))
            return {};
        return QStringLiteral("must be an http or https address");
    case Kind::Backend:
        if (!url.isValid() || url.host().isEmpty() || !value.endsWith('/'))
            return QStringLiteral("must be an address that ends in \"/\"");
        if (url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host())))
            return {};
        return QStringLiteral("must be an https address (http only on loopback)");
    case Kind::Legacy:
        // The older event server speaks plain http, on a port of its own.
        if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http") &&
            !url.host().isEmpty() && value.endsWith('/'))
            return {};
        return QStringLiteral("must be an http or https address that ends in \"/\"");
    case Kind::Brand:
        if (value == "ondrel" || value == "KRC" || value == "vesper" || value == "Q9")
            return {};
        return QStringLiteral("must be one of ondrel, KRC, vesper, Q9");
    case Kind::Host: {
        const QUrl host("http://" + value);
        if (!value.isEmpty() && host.isValid() && host.path().isEmpty() && !host.host().isEmpty())
            return {};
        return QStringLiteral("must be a host name, optionally with a port");
    }
    }
    return {};
}

} // namespace

// Depends on the name alone, so the table needs no column for variables. The result must stay
// unique per row, or two settings would share one override.
QString Settings::variableOf(const QString& name)
{
    QString variable = QStringLiteral("RACEAPP_");
    for (int index = 0; index < name.size(); ++index) {
        const QChar c = name[index];
        // A capital starts a new word after a small letter or a digit, or when it ends a run of
        // capitals and a small letter follows. So "s3Bucket" gives S3_BUCKET, "websiteURL" gives
        // WEBSITE_URL with its capitals kept together, and "URLName" would give URL_NAME. The
        // index tests keep the look back and the look ahead within the name.
        const bool boundary = index > 0 && c.isUpper() &&
                              (name[index - 1].isLower() || name[index - 1].isDigit() ||
                               (index + 1 < name.size() && name[index + 1].isLower()));
        if (boundary)
            variable += '_';
        variable += c.toUpper();
    }
    return variable;
}

// Copies only the variables with the program's prefix, in the form load takes. One that matches no
// row is carried along and then ignored, without an error.
QMap<QString, QString> Settings::processEnvironment()
{
    QMap<QString, QString> variables;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys())
        if (key.startsWith("RACEAPP_"))
            variables.insert(key, environment.value(key));
    return variables;
}

Settings Settings::load(const QMap<QString, QString>& environment, QString* error)
{
    Settings settings;
    for (const Entry& entry : table) {
        const QString variable = variableOf(entry.name);
        // The default stands in only when the variable is absent. One that is set but empty
        // replaces it: that clears an Address or a Text, and is an error for the other kinds.
        // Defaults go through the same check as overrides.
        const QString value = environment.value(variable, entry.fallback);
        if (const QString problem = problemWith(entry.kind, value); !problem.isEmpty()) {
            // Reads, for example, "RACEAPP_S3_DOMAIN must be a host name, optionally with a port."
            // The value itself is left out of the sentence.
            if (error)
                *error = variable + ' ' + problem + '.';
            // Drops the rows already stored, so a caller never gets a half-filled set. Later rows
            // are not looked at: two bad variables are reported one per run.
            return {};
        }
        settings.*entry.member = value;
    }
    // Clears whatever text the caller's string held, so that an empty error means success.
    if (error)
        error->clear();
    return settings;
}

} // namespace shell
