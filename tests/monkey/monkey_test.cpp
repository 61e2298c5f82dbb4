// A seeded monkey: taps, drags, types and answers alerts on every screen while the services
// answer late, cut short, empty, with error pages, with values of the wrong type, with texts of
// a hundred thousand characters, without end, a byte at a time, with images that are no
// photos, or send a request with a body on to another origin.

#include "engine/scenes.h"
#include "platform/activity.h"
#include "platform/text_field.h"
#include "shell/screen_catalogue.h"
#include "support/app_harness.h"

#include <QDeadlineTimer>
#include <QGraphicsProxyWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

#include <mutex>

namespace {

using testing_support::AppHarness;

quint32 seed()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariable("RACEAPP_MONKEY_SEED").toUInt(&ok);
    // A fixed seed by default, so that a run can be repeated; any other is one variable away.
    return ok ? given : 20261229;
}

int actions()
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("RACEAPP_MONKEY_ACTIONS", &ok);
    return ok ? given : 4000;
}

/// Replaces every JSON value by one of another kind, here and there.
QJsonValue scrambled(const QJsonValue& value, QRandomGenerator& random)
{
    if (random.bounded(8) == 0) {
        switch (random.bounded(4)) {
        case 0:
            return QJsonValue();
        case 1:
            return 7.5;
        case 2:
            return QStringLiteral("..");
        default:
            return QJsonArray{1, "x"};
        }
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array << scrambled(element, random);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject original = value.toObject();
        for (auto it = original.begin(); it != original.end(); ++it)
            object.insert(it.key(), scrambled(it.value(), random));
        return object;
    }
    return value;
}

/// Makes a few of the strings in `value` a hundred thousand characters long.
QJsonValue lengthened(const QJsonValue& value, QRandomGenerator& random, int& left)
{
    if (value.isString() && left > 0 && random.bounded(4) == 0) {
        --left;
        return value.toString().repeated(1 + 100'000 / std::max(1, int(value.toString().size())));
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array << lengthened(element, random, left);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject original = value.toObject();
        for (auto it = original.begin(); it != original.end(); ++it)
            object.insert(it.key(), lengthened(it.value(), random, left));
        return object;
    }
    return value;
}

/// The JSON document of a reply's body rebuilt by `change`; other bodies as they are.
template <typename Change>
QByteArray rebuilt(const QByteArray& body, Change change)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return body;
    const QJsonValue changed =
        change(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
    return QJsonDocument::fromVariant(changed.toVariant()).toJson(QJsonDocument::Compact);
}

/// A list of thousands made of a list's own elements, as a profile of 20,000 photos is: every
/// list of the app (photos, events, results) shows only what is in sight of it.
QJsonValue multiplied(const QJsonValue& value)
{
    const QJsonArray original = value.toArray();
    if (original.isEmpty())
        return value;
    QJsonArray many;
    for (int index = 0; index < 5'000; ++index)
        many << original[index % original.size()];
    return many;
}

/// A drawing of many shapes, and an animation: images, but no photos.
QByteArray drawing()
{
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000">)";
    for (int circle = 0; circle < 2000; ++circle)
        svg += "<circle cx=\"" + QByteArray::number(circle) + R"(" cy="50" r="40"/>)";
    return svg + "</svg>";
}
const QByteArray animation = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

/// Spoils replies, deterministically from the seed and the order of the replies. A request with
/// a body is sent on, now and then, to `elsewhere`, which must never hear it.
class Spoiler {
public:
    Spoiler(quint32 seed, QByteArray elsewhere) : random_(seed), elsewhere_(std::move(elsewhere)) {}

    demo::Reply operator()(const demo::Request& request, demo::Reply normal)
    {
        const std::scoped_lock lock(mutex_);
        const bool withBody =
            !request.body.isEmpty() || request.method == "POST" || request.method == "PUT";
        if (withBody && random_.bounded(3) == 0) {
            ++sentOn_;
            return demo::redirectTo(elsewhere_ + request.target, random_.bounded(2) ? 307 : 308);
        }
        switch (random_.bounded(16)) {
        case 0:
            normal.cutShort = true;
            break;
        case 1:
            normal.body.clear();
            break;
        case 2:
            return demo::htmlReply("<html><body>Bad gateway</body></html>", 502);
        case 3:
            normal.body = rebuilt(
                normal.body, [this](const QJsonValue& value) { return scrambled(value, random_); });
            break;
        case 4: {
            int left = 3;
            normal.body = rebuilt(normal.body, [&](const QJsonValue& value) {
                return lengthened(value, random_, left);
            });
            break;
        }
        case 5:
            normal.endless = true;
            break;
        case 6:
            normal.trickleMilliseconds = 20;
            break;
        case 7:
            normal.body = random_.bounded(2) ? drawing() : animation;
            normal.contentType = "image/svg+xml";
            break;
        case 8:
            normal.body = rebuilt(normal.body, [this](const QJsonValue& value) {
                multipliedLists_ += value.isArray() && !value.toArray().isEmpty();
                return multiplied(value);
            });
            break;
        default:
            break;
        }
        return normal;
    }

    int sentOn() const
    {
        const std::scoped_lock lock(mutex_);
        return sentOn_;
    }
    int multipliedLists() const
    {
        const std::scoped_lock lock(mutex_);
        return multipliedLists_;
    }

private:
    mutable std::mutex mutex_;
    QRandomGenerator random_;
    QByteArray elsewhere_;
    int sentOn_ = 0;
    int multipliedLists_ = 0;
};

/// The centres of the text fields that show.
QList<QPointF> fieldsShown(AppHarness& harness)
{
    QList<QPointF> centres;
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
            if (qobject_cast<QLineEdit*>(proxy->widget()) && proxy->isVisible())
                centres << proxy->sceneBoundingRect().center();
    return centres;
}

TEST(Monkey, NothingCrashesSticksOrLeaksWhateverComesBack)
{
    const quint32 used = seed();
    SCOPED_TRACE("RACEAPP_MONKEY_SEED=" + std::to_string(used));
    std::printf("monkey seed %u\n", used);
    AppHarness harness;
    // Small limits, so that a reply without end or a byte at a time ends soon.
    harness.httpLimits = testing_support::smallHttpLimits;
    harness.storeLimits = {
        .heldStall = 1000, .idle = 1000, .whole = testing_support::smallHttpLimits};
    // Another origin, as a redirect names it: whatever reaches it has leaked.
    demo::Server elsewhere;
    auto spoiler = std::make_shared<Spoiler>(used, elsewhere.url().toUtf8());
    auto intercept = [spoiler](const demo::Request& request, demo::Reply normal) {
        return (*spoiler)(request, std::move(normal));
    };
    // The launch itself stops at a spoiled reply, as it must: the monkey starts in the hub.
    ASSERT_TRUE(harness.startInHub());
    for (demo::Server* server :
         {&harness.standIns.backend(), &harness.standIns.photos(), &harness.standIns.store()})
        server->intercept(intercept);

    QRandomGenerator random(used);
    const QStringList screens = harness.services().catalogue.names();
    auto point = [&] { return QPointF(random.bounded(320), random.bounded(480)); };
    for (int action = 0; action < actions(); ++action) {
        switch (random.bounded(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            harness.tap(point());
            break;
        case 4:
            harness.drag(point(), point(), 1 + int(random.bounded(8)));
            break;
        case 5:
            if (harness.alerts().isShowing())
                harness.tap(harness.alerts().buttonCentre(
                    1 + int(random.bounded(quint32(harness.alerts().current()->buttons.size())))));
            break;
        case 6:
            // Into the field that has the focus, or else into one that shows.
            if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                if (const QList<QPointF> fields = fieldsShown(harness); !fields.isEmpty())
                    harness.tap(fields[int(random.bounded(quint32(fields.size())))]);
            if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                QTest::keyClicks(field, random.bounded(2) ? "demo@raceapp.example" : "a+b&c/..");
                if (random.bounded(2))
                    QTest::keyClick(field, Qt::Key_Return);
            }
            break;
        case 7:
            if (random.bounded(30) == 0 && !screens.isEmpty())
                harness.services().catalogue.open(
                    screens[int(random.bounded(quint32(screens.size())))]);
            break;
        default:
            harness.pass(random.bounded(400));
            break;
        }
    }
    // Everything answered and settled: no indicator turns and no alert is left unanswerable.
    for (demo::Server* server :
         {&harness.standIns.backend(), &harness.standIns.photos(), &harness.standIns.store()})
        server->intercept({});
    // Every exchange that the spoiler slowed ends within the whole time it may take.
    const QDeadlineTimer allEnded(harness.httpLimits.wholeMilliseconds + 500);
    harness.until([&] { return allEnded.hasExpired(); }, 5000);
    harness.settle(20'000);
    for (int alerts = 0; harness.alerts().isShowing() && alerts < 50; ++alerts)
        harness.tap(harness.alerts().buttonCentre(1));
    harness.settle(5000);
    EXPECT_FALSE(harness.services().activity.isOn()) << "the indicator is stuck";
    EXPECT_FALSE(harness.alerts().isShowing()) << "an alert cannot be closed";
    std::printf("requests with a body sent on elsewhere: %d\n", spoiler->sentOn());
    std::printf("lists made thousands long: %d\n", spoiler->multipliedLists());
    for (const demo::Request& leaked : elsewhere.requests())
        ADD_FAILURE() << "another origin heard " << leaked.method.data() << ' '
                      << leaked.target.data();
}

} // namespace
