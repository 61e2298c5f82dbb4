#pragma once

#include "engine/animator.h"
#include "engine/art.h"
#include "engine/clock.h"
#include "engine/group.h"

#include <QGraphicsScene>
#include <QPointer>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QGraphicsView;

namespace engine {

class ScrollView;

/// The whole display: the content area of 320 x 480 points, its layers, and the way touches
/// reach the nodes. Everything that pages draw hangs below one of its layers.
class Stage : public QGraphicsScene {
public:
    static constexpr double width = 320;
    static constexpr double height = 480;

    Stage(Clock& clock, const Art& art, QColor background);
    ~Stage() override;

    static Stage* of(QGraphicsScene& scene) { return dynamic_cast<Stage*>(&scene); }

    Clock& clock() { return clock_; }
    const Art& art() const { return art_; }
    Animation animate(Node& node, Motion motion)
    {
        return animator_.animate(node, std::move(motion));
    }
    Animator& animator() { return animator_; }

    /// The screens' views.
    Group& scenes() { return *scenes_; }
    /// What lies above every screen's view.
    Group& top() { return *top_; }
    /// Native controls, above everything the app draws.
    Group& native() { return *native_; }
    /// Alerts, above the native controls.
    Group& alerts() { return *alerts_; }

    /// A touch of `finger` at `at`, in content points. One that comes down outside the content
    /// area reaches nothing; one that slides out of it reaches only the node that holds it.
    void touch(Touch::Phase phase, QPointF at, int finger = 0);
    /// A turn of the mouse wheel over `at`: scrolls the scroll view there by `points`.
    void wheel(QPointF at, double points);
    /// Sends the rest of this finger's touch to `node` alone, until the finger lifts.
    void setFocus(Node* node, int finger = 0);
    Node* focus(int finger = 0) const;

    /// How many device pixels the window gives a content point.
    double pixelsPerPoint() const { return pixelsPerPoint_; }
    void setPixelsPerPoint(double pixels) { pixelsPerPoint_ = pixels; }
    /// Draws `node` and what it holds, as shown, at `scale` pixels a point.
    QImage render(const Node& node, double scale) const;
    /// Saves `node` as an image file at full resolution; the format follows the file's name.
    bool save(const Node& node, const QString& path) const;
    /// The whole content area as shown.
    QImage snapshot(double scale) const;

    /// The view that shows the stage, in which native views (web pages) float above the content.
    /// Its window sets it, and sets it again whenever it shows the content at another size.
    void setHost(QGraphicsView* host);
    /// The widget that native views are children of; none until a window shows the stage.
    QWidget* hostWidget() const;
    /// An area of content points in the host widget's pixels.
    QRect toHost(const QRectF& area) const;
    /// How many of the host widget's pixels a content point takes; 1 without a host.
    double hostScale() const;
    /// Tells `listener` whenever the host changes or moves the content, while `owner` lives.
    void onHostChanged(const Lifetime& owner, std::function<void()> listener);

    /// For nodes only: a removed node waits here until no callback of it can be running.
    void bury(Node& node);
    /// For nodes only: a shared node whose group went waits here, out of sight.
    void keep(Node& node) { kept_->insert(node); }
    void forget(const Node& node);

private:
    /// A touch that no node has the focus of goes to the uppermost node under the finger that
    /// listens; texts, images and lines without a listener let it through. A group (a row, a
    /// scroll view) hears it only when none of its nodes under the finger took it.
    void offer(const Touch& touch);
    void flush();

    Clock& clock_;
    const Art& art_;
    Animator animator_;
    Lifetime lifetime_;
    Group* root_;
    Group* scenes_;
    Group* top_;
    Group* native_;
    Group* alerts_;
    Group* kept_;
    std::map<int, Node*> focus_;
    std::map<int, QPointF> starts_;
    std::set<int> outside_;
    std::vector<Node*> graveyard_;
    Timer flushTimer_;
    double pixelsPerPoint_ = 1;
    QPointer<QGraphicsView> host_;
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> hostListeners_;
};

} // namespace engine
