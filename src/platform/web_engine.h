#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QWebEngineProfile;

namespace platform {

/// Qt WebEngine, started when the first web view needs it. Its profile is off the record: pages
/// keep cookies and caches in memory only, and nothing of them outlives the run. It must outlive
/// every web view.
class WebEngine {
public:
    WebEngine();
    ~WebEngine();
    WebEngine(const WebEngine&) = delete;
    WebEngine& operator=(const WebEngine&) = delete;

    /// Starts the engine on first use.
    QWebEngineProfile& profile();
    bool isStarted() const { return profile_ != nullptr; }

    /// Takes a view that its owner has closed. It goes once no event of its page can be running
    /// any more, and at the latest before the profile, which no page may outlive.
    void retire(QWidget* view);

private:
    std::unique_ptr<QWebEngineProfile> profile_;
    std::vector<QPointer<QWidget>> retired_;
};

} // namespace platform
