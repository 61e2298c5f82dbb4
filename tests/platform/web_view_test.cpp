#include "engine/art.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "platform/phone_window.h"
#include "platform/web_engine.h"
#include "platform/web_view.h"
#include "standins/server.h"
#include "standins/web_site.h"
#include "support/wait.h"
#include "support/web_user.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::WebView;
using testing_support::waitFor;
using testing_support::WebUser;

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() { demo::serveWebSite(site); }

    QUrl at(const char* path) const { return QUrl(site.url() + path); }

    demo::Server site;
    engine::Clock clock;
    engine::Art art{QString()};
    engine::Stage stage{clock, art, Qt::black};
    platform::WebEngine engine; // After the stage, before the views: it must outlive them.
};

TEST_F(WebViewTest, WithoutAWindowAPageLoadsInAHiddenViewOfTheAreasSize)
{
    EXPECT_FALSE(engine.isStarted()) << "the engine starts only when a view needs it";
    WebView view(engine, stage, {10, 20, 300, 400});
    ASSERT_TRUE(engine.isStarted());
    EXPECT_TRUE(engine.profile().isOffTheRecord());
    EXPECT_EQ(engine.profile().persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    if (geteuid() == 0) {
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1") << "Chromium refuses root";
    }

    std::optional<bool> loaded;
    view.onLoaded([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(view.load(at("/home")));
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    EXPECT_TRUE(*loaded);
    EXPECT_EQ(view.url(), at("/home"));
    EXPECT_TRUE(WebUser::sees("Race results and photos"));

    QWebEngineView* shown = WebUser::openView();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isWindow());
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->size(), QSize(300, 400));
}

TEST_F(WebViewTest, APdfDocumentShowsInTheEnginesOwnViewerRatherThanAsADownload)
{
    WebView view(engine, stage, {0, 65, 320, 415});
    bool downloaded = false;
    QObject::connect(&engine.profile(), &QWebEngineProfile::downloadRequested,
                     [&](QWebEngineDownloadRequest* download) {
                         downloaded = true;
                         download->cancel();
                     });
    std::optional<bool> loaded;
    view.onLoaded([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(view.load(at("/demo/course-map.pdf")));
    ASSERT_TRUE(waitFor([&] { return loaded.has_value() || downloaded; }));
    EXPECT_FALSE(downloaded);
    EXPECT_TRUE(loaded.value_or(false));
    EXPECT_EQ(view.url(), at("/demo/course-map.pdf"));
}

TEST_F(WebViewTest, LoadsNothingButWebAddresses)
{
    WebView view(engine, stage, {0, 0, 320, 480});
    for (const char* address : {"file:///etc/passwd", "data:text/html,<p>hi</p>",
                                "javascript:alert(1)", "ftp://127.0.0.1/file", "http:relative"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(view.load(QUrl(address)));
        EXPECT_TRUE(view.url().isEmpty());
    }
}

TEST_F(WebViewTest, TheNavigationHookSeesLinksAndRedirectsAndCanRefuseThem)
{
    site.answer("/hop", demo::redirectTo((site.url() + "/terms").toUtf8()));
    WebView view(engine, stage, {0, 0, 320, 480});
    QList<QUrl> asked;
    view.onNavigation([&](const QUrl& address) {
        asked << address;
        return address.path() != "/privacy" && address.path() != "/terms";
    });
    std::optional<bool> loaded;
    view.onLoaded([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(view.load(at("/home")));
    ASSERT_TRUE(WebUser::sees("Race results"));

    ASSERT_TRUE(WebUser::press("Privacy Policy"));
    ASSERT_TRUE(waitFor([&] { return asked.contains(at("/privacy")); }));
    loaded.reset();
    view.load(at("/hop"));
    ASSERT_TRUE(waitFor([&] { return asked.contains(at("/terms")); }));
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));

    EXPECT_EQ(asked.first(), at("/home"));
    EXPECT_TRUE(site.requests("/privacy").isEmpty());
    EXPECT_TRUE(site.requests("/terms").isEmpty()) << "the redirect was not followed";
    EXPECT_EQ(site.requests("/hop").size(), 1);
}

TEST_F(WebViewTest, FloatsInThePhoneWindowOverItsAreaAtTheWindowsScale)
{
    platform::PhoneWindow window(stage, 0);
    window.resize(640, 960);
    window.show();
    WebView view(engine, stage, {10, 20, 100, 50});
    QWebEngineView* shown = WebUser::openView(window.viewport());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), window.viewport());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->geometry(), QRect(20, 40, 200, 100));

    window.resize(320, 480);
    EXPECT_EQ(shown->geometry(), QRect(10, 20, 100, 50)) << "it follows the content";

    ASSERT_TRUE(view.load(at("/home")));
    EXPECT_TRUE(WebUser::sees("Race results", window.viewport()));
    view.close();
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(WebUser::openView(window.viewport()), nullptr);
}

/// How wide the open page is in its own pixels, as its layout sees it.
int pageWidth(QWidget* host)
{
    const auto width = std::make_shared<std::optional<int>>();
    WebUser::openView(host)->page()->runJavaScript(
        "window.innerWidth", [width](const QVariant& result) { *width = result.toInt(); });
    return waitFor([&] { return width->has_value(); }) ? **width : -1;
}

TEST_F(WebViewTest, APageIsZoomedToTheWindowsScaleAndLooksTheSameAtEverySize)
{
    platform::PhoneWindow scaled(stage, 2);
    scaled.show();
    WebView view(engine, stage, {0, 60, 320, 420});
    ASSERT_TRUE(view.load(at("/home")));
    ASSERT_TRUE(WebUser::sees("Race results", scaled.viewport()));
    QWebEngineView* shown = WebUser::openView(scaled.viewport());
    EXPECT_EQ(shown->size(), QSize(640, 840));
    EXPECT_DOUBLE_EQ(shown->zoomFactor(), 2);
    EXPECT_EQ(pageWidth(scaled.viewport()), 320) << "laid out as on the phone's screen";

    // The next page keeps the zoom.
    ASSERT_TRUE(WebUser::press("Privacy Policy", scaled.viewport()));
    ASSERT_TRUE(waitFor([&] { return view.url() == at("/privacy"); }));
    ASSERT_TRUE(WebUser::sees("Privacy", scaled.viewport()));
    EXPECT_DOUBLE_EQ(shown->zoomFactor(), 2);
    EXPECT_EQ(pageWidth(scaled.viewport()), 320);
}

TEST_F(WebViewTest, InAFittedWindowTheZoomFollowsEveryResize)
{
    platform::PhoneWindow window(stage, 0);
    window.show();
    WebView view(engine, stage, {0, 60, 320, 420});
    ASSERT_TRUE(view.load(at("/home")));
    ASSERT_TRUE(WebUser::sees("Race results", window.viewport()));
    for (const auto& [size, zoom] : {std::pair{QSize(400, 900), 1.25},
                                     {QSize(700, 500), 500 / 480.0},
                                     {QSize(320, 480), 1.0}}) {
        SCOPED_TRACE(zoom);
        window.resize(size);
        QWebEngineView* shown = WebUser::openView(window.viewport());
        EXPECT_DOUBLE_EQ(shown->zoomFactor(), zoom);
        // Whole pixels on the screen: a fraction of a point may go.
        EXPECT_TRUE(waitFor([&] { return std::abs(pageWidth(window.viewport()) - 320) <= 1; }));
    }
}

TEST_F(WebViewTest, MayBeDestroyedFromInsideItsOwnListeners)
{
    auto view = std::make_unique<WebView>(engine, stage, QRectF(0, 0, 320, 480));
    view->onLoaded([&](bool) { view.reset(); });
    ASSERT_TRUE(view->load(at("/home")));
    ASSERT_TRUE(waitFor([&] { return !view; }));
    EXPECT_EQ(WebUser::openView(), nullptr);

    view = std::make_unique<WebView>(engine, stage, QRectF(0, 0, 320, 480));
    view->onNavigation([&](const QUrl& address) {
        if (address.path() != "/terms")
            return true;
        view.reset();
        return false;
    });
    ASSERT_TRUE(view->load(at("/home")));
    ASSERT_TRUE(WebUser::sees("Race results"));
    ASSERT_TRUE(WebUser::press("Terms of Service"));
    ASSERT_TRUE(waitFor([&] { return !view; }));
    EXPECT_TRUE(site.requests("/terms").isEmpty());
}

} // namespace
