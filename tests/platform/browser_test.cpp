/*
 * Passes addresses to the system browser and records which ones reach the desktop's handlers. Web
 * pages and mail go through in order and unchanged, while other schemes, an address without a
 * scheme and an empty one are dropped.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QObject>

#include <gtest/gtest.h>

namespace {

/// Stands in for the system's programs, and notes what they were asked to open.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> addresses;

public slots:
    // QDesktopServices calls this by its name as a string, so it has to remain a slot with one
    // QUrl parameter.
    void open(const QUrl& address) { addresses << address; }
};

TEST(SystemBrowser, OpensWebPagesAndMailOnly)
{
    Opened opened;
    const QStringList schemes = {"http", "https", "mailto", "file", "javascript", "raceapp", "ftp"};
    // The refused schemes get the handler too, so an address let through by mistake is recorded
    // here and starts no program.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &opened, "open");

    platform::SystemBrowser browser;
    const QList<QUrl> allowed = {QUrl("https://results.example/race/1"),
                                 QUrl("HTTP://results.example/"),
                                 QUrl("mailto:help@results.example?subject=Bib%201234")};
    for (const QUrl& address : allowed)
        browser.open(address);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "raceapp://reset",
                                "ftp://results.example/", "results.example/no-scheme", ""})
        browser.open(QUrl(address));
    EXPECT_EQ(opened.addresses, allowed);

    // The handlers are global to the process and point at a local object, so they are removed
    // before it goes.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "browser_test.moc"
