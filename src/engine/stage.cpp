/*
 * Builds the layered scene, routes fingers and the wheel to nodes, draws nodes into images and
 * delays the deletion of removed nodes. A touch goes to the node that has its finger's focus, or
 * else down through the nodes under it until a listener takes it. The focus map and the graveyard
 * hold plain pointers, so bury() first drops the focus on a node, then leaves its deletion to a
 * timer.
 */
#include "engine/stage.h"

#include "engine/scroll_view.h"

#include <QGraphicsView>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QStyleOptionGraphicsItem>

namespace engine {
namespace {

void paintTree(QPainter& painter, const QGraphicsItem& item, const QTransform& base, double opacity)
{
    if (!item.isVisible())
        return;
    const double shown = opacity * item.opacity();
    if (shown <= 0)
        return;
    painter.save();
    // The scene transform already includes every parent's, so it replaces the painter's transform
    // instead of adding to it; `base` then maps the scene to the image. Opacity is passed down by
    // hand: 0.5 inside 0.5 shows at 0.25.
    painter.setTransform(item.sceneTransform() * base);
    painter.setOpacity(shown);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    const_cast<QGraphicsItem&>(item).paint(&painter, &option, nullptr);
    // Set after the item has painted, so it limits only the children. Clips of nested items
    // intersect, and restore() lifts this one before the next sibling.
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter.setClipPath(item.shape(), Qt::IntersectClip);
    for (const QGraphicsItem* child : item.childItems())
        paintTree(painter, *child, base, shown);
    painter.restore();
}

} // namespace

Stage::Stage(Clock& clock, const Art& art, QColor background)
    : clock_(clock), art_(art), animator_(clock)
{
    setSceneRect(0, 0, width, height);
    setBackgroundBrush(background);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    root_ = new Group(nullptr);
    addItem(root_);
    // Later siblings lie above earlier ones, so the order of these calls is the stacking order of
    // the layers.
    scenes_ = &root_->group();
    top_ = &root_->group();
    native_ = &root_->group();
    alerts_ = &root_->group();
    kept_ = &root_->group();
    kept_->hide();
}

Stage::~Stage()
{
    // The timer goes first, so that no flush can run during the teardown. Buried nodes have left
    // the scene, so clear() would not delete them. It is called here because the base class would
    // otherwise delete the items after this class's fields are gone.
    flushTimer_.cancel();
    focus_.clear();
    for (Node* node : std::exchange(graveyard_, {}))
        delete node;
    clear();
}

void Stage::touch(Touch::Phase phase, QPointF at, int finger)
{
    Touch event{.phase = phase, .at = at, .start = at, .finger = finger};
    const bool onScreen = sceneRect().contains(at);
    if (phase == Touch::Phase::Began) {
        // A new touch is never the rest of an old one, even if that one's end was lost.
        focus_.erase(finger);
        starts_.erase(finger);
        outside_.erase(finger);
        // The phone has nothing outside its screen: a finger there touches nothing, all along.
        if (!onScreen) {
            outside_.insert(finger);
            return;
        }
        starts_[finger] = at;
    } else if (outside_.contains(finger)) {
        // The finger stays listed until it lifts, so sliding onto the screen does not turn it into
        // a touch.
        if (event.finished())
            outside_.erase(finger);
        return;
    } else if (auto start = starts_.find(finger); start != starts_.end()) {
        // Without a recorded start, the event keeps its own position as the start, which makes its
        // travel zero.
        event.start = start->second;
    }

    // A focused node hears the finger even off the screen: one that began at (10, 10) and is now
    // at (400, 10) is still delivered, with its first start. Without a focus, that move is
    // dropped.
    if (Node* focused = focus(finger))
        focused->deliver(event);
    else if (onScreen)
        offer(event);
    // Cleared only after delivery, so that the focused node also gets the end of the touch.
    if (event.finished()) {
        focus_.erase(finger);
        starts_.erase(finger);
    }
}

void Stage::offer(const Touch& touch)
{
    QSet<const Node*> told;
    // Tells `item`, if it listens; true when the touch is taken. A listener that removed or
    // destroyed its node, or the page around it, has taken it: what lies beneath may be gone.
    const auto tell = [&](QGraphicsItem* item) {
        auto* node = dynamic_cast<Node*>(item);
        if (!node || told.contains(node) || !node->hasTouchListener() || !node->isTouchable())
            return false;
        told.insert(node);
        // The token is taken before the delivery, as the node may be gone afterwards and must not
        // be read then.
        const auto alive = node->lifetime().token();
        return node->deliver(touch) || alive.expired();
    };
    // From the top down, a group's nodes under the finger are contiguous and come before the
    // group itself: `open` holds the groups around the last node told, the innermost last, and a
    // group is told once every node of it under the finger has let the touch pass.
    std::vector<QGraphicsItem*> open;
    for (QGraphicsItem* hit : items(touch.at, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        // An item is not its own ancestor, so when a row follows its label in the hits, the row is
        // popped and told here; `told` then keeps tell(hit) from telling it twice.
        while (!open.empty() && !open.back()->isAncestorOf(hit)) {
            QGraphicsItem* group = open.back();
            open.pop_back();
            if (tell(group))
                return;
        }
        if (tell(hit))
            return;
        // Adds the groups around the hit that are not open yet. Inserting each at the same index
        // puts outer before inner: a row in a list in a page gives page, list, row.
        const std::size_t known = open.size();
        for (QGraphicsItem* item = hit->parentItem();
             item && (known == 0 || item != open[known - 1]); item = item->parentItem())
            open.insert(open.begin() + std::ptrdiff_t(known), item);
    }
    // What is still open surrounds the last hit, and is told from the inside out.
    while (!open.empty()) {
        QGraphicsItem* group = open.back();
        open.pop_back();
        if (tell(group))
            return;
    }
}

void Stage::wheel(QPointF at, double points)
{
    if (!sceneRect().contains(at))
        return;
    // Climbing from the uppermost hit finds the innermost touchable scroll view around it; a lower
    // hit is tried only if there is none.
    for (QGraphicsItem* hit : items(at, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        for (QGraphicsItem* item = hit; item; item = item->parentItem()) {
            auto* scroll = dynamic_cast<ScrollView*>(item);
            if (scroll && scroll->isTouchable()) {
                scroll->wheel(points);
                return;
            }
        }
    }
}

void Stage::setFocus(Node* node, int finger)
{
    if (node)
        focus_[finger] = node;
    else
        focus_.erase(finger);
}

Node* Stage::focus(int finger) const
{
    auto found = focus_.find(finger);
    return found == focus_.end() ? nullptr : found->second;
}

QImage Stage::render(const Node& node, double scale) const
{
    const QRectF area = node.sceneBoundingRect() | node.mapRectToScene(node.childrenBoundingRect());
    // At least one pixel each way, since a painter cannot draw on an empty image.
    const QSize pixels(qMax(1, qRound(area.width() * scale)),
                       qMax(1, qRound(area.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the area's corner to the origin, then scales: with the left edge at 20 and a scale of
    // 2, x = 25 lands on pixel 10.
    const QTransform base =
        QTransform::fromTranslate(-area.left(), -area.top()) * QTransform::fromScale(scale, scale);
    // The parents are not painted, so their opacity is gathered here.
    double opacity = 1;
    for (const QGraphicsItem* item = node.parentItem(); item; item = item->parentItem())
        opacity *= item->opacity();
    paintTree(painter, node, base, opacity);
    return image;
}

bool Stage::save(const Node& node, const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The writer may report its format only in the form it was given, so "photo.JPG" becomes
    // "jpeg" for the comparison below.
    QByteArray format = path.section('.', -1).toLatin1().toLower();
    if (format == "jpg")
        format = "jpeg";
    QImageWriter writer(&file, format);
    QImage image = render(node, pixelsPerPoint_);
    if (writer.format() == "jpeg") {
        // JPEG has no transparency, so the image is laid on white first.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    return writer.write(image) && file.commit();
}

QImage Stage::snapshot(double scale) const
{
    QImage image(QSize(qRound(width * scale), qRound(height * scale)), QImage::Format_RGB32);
    image.fill(backgroundBrush().color());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Named through the base class because this class's own render() hides it.
    const_cast<Stage*>(this)->QGraphicsScene::render(&painter, QRectF(QPointF(), image.size()),
                                                     sceneRect());
    return image;
}

void Stage::setHost(QGraphicsView* host)
{
    host_ = host;
    std::erase_if(hostListeners_, [](const auto& entry) { return entry.first.expired(); });
    // A listener may add another; only those present now are told.
    const auto listeners = hostListeners_;
    // The owner is checked just before each call, as an earlier listener may have ended it.
    for (const auto& [owner, listener] : listeners)
        if (!owner.expired())
            listener();
}

QWidget* Stage::hostWidget() const
{
    return host_ ? host_->viewport() : nullptr;
}

QRect Stage::toHost(const QRectF& area) const
{
    return (host_ ? host_->viewportTransform().mapRect(area) : area).toRect();
}

double Stage::hostScale() const
{
    return host_ ? host_->transform().m11() : 1;
}

void Stage::onHostChanged(const Lifetime& owner, std::function<void()> listener)
{
    hostListeners_.emplace_back(owner.token(), std::move(listener));
}

void Stage::bury(Node& node)
{
    forget(node);
    node.setParentItem(nullptr);
    // The scene gives up ownership here; from now on the graveyard has to delete the node.
    removeItem(&node);
    graveyard_.push_back(&node);
    // One pending timer serves every node buried before it fires.
    if (!flushTimer_.isPending())
        flushTimer_ = clock_.after(
            0, [this] { flush(); }, lifetime_);
}

void Stage::forget(const Node& node)
{
    // Climbs from each focused node, so removing a page also frees a finger held by a button
    // inside it.
    std::erase_if(focus_, [&](const auto& entry) {
        for (const QGraphicsItem* item = entry.second; item; item = item->parentItem())
            if (item == &node)
                return true;
        return false;
    });
}

void Stage::flush()
{
    // The list is emptied before the first deletion, so a destructor that buries another node does
    // not change the list being walked.
    for (Node* node : std::exchange(graveyard_, {}))
        delete node;
}

} // namespace engine
