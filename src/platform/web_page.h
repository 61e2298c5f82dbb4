#pragma once

#include <QWebEnginePage>

#include <functional>

namespace platform {

/// The page of a web view: it loads only http and https, and asks its view's listener before it
/// goes anywhere. Listeners are copied before they run, so that they may close the view.
class WebPage : public QWebEnginePage {
public:
    explicit WebPage(QWebEngineProfile* profile, QObject* parent);

    /// Zooms every page it shows, the next ones too, by `factor`.
    void setZoom(double factor);

    std::function<bool(const QUrl&)> accept;
    std::function<void(bool)> loaded;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    double zoom_ = 1;
};

} // namespace platform
