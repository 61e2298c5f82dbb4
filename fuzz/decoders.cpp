/*
 * Feeds raw bytes to the app's decoders, one function for each kind of input. The decoded values
 * are dropped, since what a fuzzer notices is a crash, a hang or a sanitizer's report. legacyReply
 * goes furthest: it takes the bytes through decoding, storing and reading back into cards, so the
 * later steps also meet the odd values that odd input produces.
 */
#include "decoders.h"

#include "components/photo_decoding.h"
#include "event_day/card_description.h"
#include "event_day/card_record.h"
#include "event_day/legacy_records.h"
#include "event_day/standing.h"
#include "event_day/table_store.h"
#include "photo_upload/bucket_listing.h"
#include "shell/exchange.h"
#include "shell/helper_text.h"
#include "shell/records.h"
#include "shell/settings.h"

namespace fuzz {
namespace {

/// What a performance card reads of its record: the header, the rankings against their fields
/// and the times.
void readCard(const event_day::CardDescription& description, const event_day::CardRecord& card)
{
    using namespace event_day;
    headerOf(card.fields);
    for (const CardCategory& category : description.categories) {
        standingOf(Count::of(card.fields.value(category.placeKey)),
                   Count::of(card.fields.value(category.totalKey)));
        fieldOr(card.fields, category.placeKey, "0", true);
        // The default total goes through the same parser as a received one.
        Count::of(category.totalDefault);
    }
    for (const CardTime& time : description.times)
        fieldOr(card.fields, time.key, "N/A", description.emptyTimeIsMissing);
}

} // namespace

void backendReply(const QByteArray& body)
{
    using namespace shell::decode;
    const auto json = shell::exchange::jsonOf(body);
    // Input that yields no JSON goes on as a null value, so the decoders must cope with that too.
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

void legacyReply(const QByteArray& body)
{
    using namespace event_day;
    const std::optional<QVariant> table = loadsave::decode(body);
    // Bytes that don't decode end here, as everything below needs a table.
    if (!table)
        return;
    for (const LegacyBibResult& runner : resultsIn(*table))
        for (auto field = runner.fields.begin(); field != runner.fields.end(); ++field)
            runner.text(field.key());
    if (table->typeId() == QMetaType::QVariantList)
        galleryEntriesIn(table->toList());

    // The hub stores the reply, and a card reads it back: the first runner, a runner picked
    // from a list, or the text that a bib search hands over.
    const std::optional<QByteArray> stored = loadsave::encode(*table);
    // A table that can't be encoded still reaches the cards, as an absent one.
    const std::optional<QVariant> read = stored ? loadsave::decode(*stored) : std::nullopt;
    const shell::Settings settings;
    // Two cards with three choices each make six readings; the choices are none, an integer and a
    // string.
    for (const CardDescription& description : {triathlonCard(settings), drumloCard(settings)})
        for (const std::optional<QVariant>& idY :
             {std::optional<QVariant>(), std::optional<QVariant>(2), std::optional<QVariant>("1")})
            readCard(description, readRecord(description.shape, read, idY));
}

void htmlText(const QByteArray& page)
{
    shell::helper::HTML_ToText(QString::fromUtf8(page));
}

void photoContent(const QByteArray& content)
{
    // Both get the same bytes, and isPhoto runs whatever photoFormat made of them.
    components::photoFormat(content);
    components::isPhoto(content);
}

} // namespace fuzz
