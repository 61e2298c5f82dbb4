#include "platform/web_engine.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {
namespace {

/// Chromium will not start its sandbox as root, and refuses to run at all there unless it is told
/// to go without. Anyone else keeps it.
void allowRootWithoutSandbox()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

} // namespace

WebEngine::WebEngine() = default;

WebEngine::~WebEngine()
{
    for (const QPointer<QWidget>& view : retired_)
        delete view.data();
    retired_.clear();
    profile_.reset();
}

QWebEngineProfile& WebEngine::profile()
{
    if (!profile_) {
        allowRootWithoutSandbox();
        // A profile without a storage name is off the record.
        profile_ = std::make_unique<QWebEngineProfile>();
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        // Course maps come as PDF documents: the engine's own viewer shows them in place.
        QWebEngineSettings* settings = profile_->settings();
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    }
    return *profile_;
}

void WebEngine::retire(QWidget* view)
{
    if (!view)
        return;
    view->hide();
    std::erase_if(retired_, [](const QPointer<QWidget>& each) { return each.isNull(); });
    retired_.emplace_back(view);
    view->deleteLater();
}

} // namespace platform
