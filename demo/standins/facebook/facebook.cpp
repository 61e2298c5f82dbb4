/*
 * Plays the sign-in dialog, the feed dialog and the Graph calls for one app, with one state behind
 * all the routes. A dialog page carries its request in hidden form fields to a confirm or cancel
 * route, which checks it again and sends the browser back to the registered address. Approving a
 * sign-in adds its permissions to the shared set, and that set decides whether a photo may be
 * posted. The feed dialog works without a token.
 */
#include "standins/facebook/facebook.h"

#include "standins/page.h"
#include "standins/samples.h"
#include "standins/server.h"
#include "standins/shared.h"

#include <QImage>
#include <QSet>
#include <QUrl>

namespace demo {
namespace {

struct Facebook {
    // The one accepted "redirect_uri", and the address to which the dialogs' answers are sent.
    QString redirectAddress;
    // Grows with each approval and is not reduced by a refusal or a narrower sign-in. Being a set,
    // it lists a permission once however often it is granted.
    QSet<QString> granted{"public_profile"};
    // Counts photos and feed posts together and is raised before use, so the first id ends in 1.
    int posts = 0;

    Reply signInPage(const Request& request);
    Reply approve(const Request& request);
    Reply deny(const Request& request);
    Reply permissions(const Request& request);
    Reply postPhoto(const Request& request);
    Reply feedPage(const Request& request);
    Reply post(const Request& request);
    Reply cancelPost(const Request& request);

    /// An objection to the app id or the return address, as the dialogs check them.
    QString objectionTo(const Request& request, const char* appIdField) const;
    /// The Graph error for a request without a valid token; none when it has one.
    std::optional<Reply> tokenRefusal(const Request& request) const;
};

// `status` is the HTTP status, while `code` goes into the body as the Graph error number; a wrong
// token, for example, gives 400 with code 190.
Reply graphError(int status, int code, const QString& message)
{
    return jsonReply(
        {{"error", QJsonObject{{"message", message}, {"type", "OAuthException"}, {"code", code}}}},
        status);
}

QString Facebook::objectionTo(const Request& request, const char* appIdField) const
{
    // The app id is checked first, so a request with both values wrong hears about the app id. The
    // field's name varies: sign-in sends "client_id" and the feed dialog "app_id".
    if (request.parameter(appIdField) != sample::facebookAppId)
        return "Invalid App ID: the app you are using is not available.";
    if (request.parameter("redirect_uri") != redirectAddress)
        return "URL blocked: this redirect failed because the address is not registered.";
    return {};
}

Reply Facebook::signInPage(const Request& request)
{
    // An objection is shown as a page with status 400 and nothing goes to the return address.
    if (const QString objection = objectionTo(request, "client_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    if (request.parameter("response_type") != "token")
        return htmlReply(pageOf("Error", {"Unsupported response type."}), 400);

    // The basic permission is listed even when the scope is empty. Blanks around commas are
    // trimmed, so "email, publish_actions" names two clean permissions.
    QStringList asked{"public_profile"};
    for (const QString& permission : request.parameter("scope").split(',', Qt::SkipEmptyParts))
        asked << permission.trimmed();
    // No record of the open dialog is kept here, so the form must bring back all that the next
    // step reads, including the caller's state.
    const HiddenFields fields{{"client_id", request.parameter("client_id")},
                              {"redirect_uri", request.parameter("redirect_uri")},
                              {"state", request.parameter("state")},
                              {"scope", request.parameter("scope")}};
    return htmlReply(pageOf("Log in to Facebook", {"Raceapp asks for: " + asked.join(", ") + "."},
                            buttonForm("/dialog/oauth/confirm", fields, "Log In") +
                                buttonForm("/dialog/oauth/cancel", fields, "Cancel")));
}

Reply Facebook::approve(const Request& request)
{
    // Checked again, because a POST can arrive without the page having been shown.
    if (const QString objection = objectionTo(request, "client_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    for (const QString& permission : request.parameter("scope").split(',', Qt::SkipEmptyParts))
        granted << permission.trimmed();
    // The token travels in the fragment, which browsers keep out of requests to a server. The
    // state is returned unchanged so that the caller can match the answer to its question.
    return sendBack(redirectAddress, '#',
                    {{"access_token", sample::facebookToken},
                     {"expires_in", "5183999"},
                     {"state", request.parameter("state")}});
}

Reply Facebook::deny(const Request& request)
{
    if (const QString objection = objectionTo(request, "client_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    // A refusal comes in the query, not the fragment, and leaves earlier grants in place.
    return sendBack(redirectAddress, '?',
                    {{"error", "access_denied"},
                     {"error_code", "200"},
                     {"error_description", "Permissions error"},
                     {"error_reason", "user_denied"},
                     {"state", request.parameter("state")}});
}

std::optional<Reply> Facebook::tokenRefusal(const Request& request) const
{
    const QByteArray authorization = request.header("Authorization");
    // A Bearer header takes precedence over the parameter, even if nothing follows the word; 7 is
    // the length of "Bearer " with its space.
    const QString token = authorization.startsWith("Bearer ")
                              ? QString::fromUtf8(authorization.mid(7))
                              : request.parameter("access_token");
    // A missing token and a wrong one get different codes, 2500 and 190, so the app can tell them
    // apart.
    if (token.isEmpty())
        return graphError(400, 2500, "An active access token must be used.");
    if (token != sample::facebookToken)
        return graphError(400, 190, "Invalid OAuth access token.");
    return std::nullopt;
}

Reply Facebook::permissions(const Request& request)
{
    if (auto refusal = tokenRefusal(request))
        return *refusal;
    QJsonArray data;
    // The set has no fixed order, so callers must look permissions up by name.
    for (const QString& permission : QStringList(granted.begin(), granted.end()))
        data.append(QJsonObject{{"permission", permission}, {"status", "granted"}});
    return jsonReply({{"data", data}});
}

Reply Facebook::postPhoto(const Request& request)
{
    if (auto refusal = tokenRefusal(request))
        return *refusal;
    // Tested after the token and before the file, so a request with several problems reports them
    // in that order.
    if (!granted.contains("publish_actions"))
        return graphError(403, 200, "(#200) Requires extended permission: publish_actions");
    const FormPart source = request.parts.value("source");
    // The upload needs both a file name and bytes that decode as an image.
    if (source.fileName.isEmpty() || QImage::fromData(source.content).isNull())
        return graphError(400, 324, "(#324) Requires upload file");
    // Counted after every check, so a refused upload uses up no id. The first post of all, if a
    // photo, gets 900001 and the post id "10001_900001".
    ++posts;
    const QString photo = QString::number(900'000 + posts);
    return jsonReply({{"id", photo}, {"post_id", "10001_" + photo}});
}

Reply Facebook::feedPage(const Request& request)
{
    if (const QString objection = objectionTo(request, "app_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    const QUrl link(request.parameter("link"));
    if (!link.isEmpty() && link.scheme() != "http" && link.scheme() != "https")
        return htmlReply(pageOf("Error", {"The link is not a web address."}), 400);
    // The name, description and link are not carried on, as posting stores nothing but the count.
    const HiddenFields fields{{"app_id", request.parameter("app_id")},
                              {"redirect_uri", request.parameter("redirect_uri")}};
    return htmlReply(pageOf(
        "Post to Facebook",
        {request.parameter("name"), request.parameter("description"), request.parameter("link")},
        buttonForm("/dialog/feed/confirm", fields, "Post") +
            buttonForm("/dialog/feed/cancel", fields, "Cancel")));
}

Reply Facebook::post(const Request& request)
{
    if (const QString objection = objectionTo(request, "app_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    ++posts;
    // The counter is shared with photos: a feed post made after one photo gets "10001_700002".
    return sendBack(redirectAddress, '?',
                    {{"post_id", "10001_" + QString::number(700'000 + posts)}});
}

Reply Facebook::cancelPost(const Request& request)
{
    if (const QString objection = objectionTo(request, "app_id"); !objection.isEmpty())
        return htmlReply(pageOf("Error", {objection}), 400);
    // Cancelling returns no parameters, so the app knows it by the missing "post_id".
    return sendBack(redirectAddress, '?', {});
}

} // namespace

void serveFacebook(Server& server, const QString& redirectAddress)
{
    // One state serves all eight handlers, so a permission granted by the confirm route is seen by
    // the photo route.
    const Shared<Facebook> facebook(Facebook{redirectAddress});
    server.route("GET", "/dialog/oauth", facebook.handler(&Facebook::signInPage));
    server.route("POST", "/dialog/oauth/confirm", facebook.handler(&Facebook::approve));
    server.route("POST", "/dialog/oauth/cancel", facebook.handler(&Facebook::deny));
    server.route("GET", "/me/permissions", facebook.handler(&Facebook::permissions));
    server.route("POST", "/me/photos", facebook.handler(&Facebook::postPhoto));
    server.route("GET", "/dialog/feed", facebook.handler(&Facebook::feedPage));
    server.route("POST", "/dialog/feed/confirm", facebook.handler(&Facebook::post));
    server.route("POST", "/dialog/feed/cancel", facebook.handler(&Facebook::cancelPost));
}

} // namespace demo
