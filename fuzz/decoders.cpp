#include "decoders.h"

#include "photo_upload/bucket_listing.h"
#include "shell/exchange.h"
#include "shell/records.h"

namespace fuzz {

void backendReply(const QByteArray& body)
{
    using namespace shell::decode;
    const auto json = shell::exchange::jsonOf(body);
    const QJsonValue value = json.value_or(QJsonValue());
    list(value, eventSummary);
    eventDetails(value);
    list(value, eventMap);
    list(value, raceImage);
    list(value, raceResult);
    resultRecord(value);
    userSummary(value);
    statusReply(value);
}

void storeListing(const QByteArray& body)
{
    photo_upload::listingOf(body);
    photo_upload::convertXml(body);
}

} // namespace fuzz
