#pragma once

#include "engine/node.h"
#include "engine/style.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace engine {

class Button;
class Checkbox;
class Image;
class Line;
class Rect;
class ScrollView;
class Text;
struct ButtonSpec;
struct CheckboxSpec;
struct ScrollSpec;

struct RectSpec {
    QPointF at{};
    QSizeF size{};
    Anchor anchor = centre;
    QColor fill = Qt::white;
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
    double radius = 0;
    double alpha = 1;
};

struct TextSpec {
    QString text{};
    QPointF at{};
    Font font{};
    QColor colour = Qt::black;
    Anchor anchor = centre;
    double alpha = 1;
    /// Wraps the text in a box of this size, cut at its bottom; otherwise one line.
    std::optional<QSizeF> box{};
    Qt::Alignment align = Qt::AlignLeft;
};

struct ImageSpec {
    /// A name of the app's art ("images/smile.png"), or the path of a file.
    QString image{};
    QPointF at{};
    QSizeF size{};
    Anchor anchor = centre;
    double alpha = 1;
};

struct LineSpec {
    QPointF from{};
    QPointF to{};
    QColor colour = Qt::black;
    double width = 1;
    double alpha = 1;
};

struct GroupSpec {
    QPointF at{};
    double alpha = 1;
};

/// A node that holds others, later ones above earlier ones. Its position moves them all.
class Group : public Node {
public:
    explicit Group(Group* parent, const GroupSpec& spec = {});

    Group& group(const GroupSpec& spec = {});
    Rect& rect(const RectSpec& spec);
    Text& text(const TextSpec& spec);
    Image& image(const ImageSpec& spec);
    Line& line(const LineSpec& spec);
    Button& button(const ButtonSpec& spec);
    Checkbox& checkbox(const CheckboxSpec& spec);
    ScrollView& scrollView(const ScrollSpec& spec);

    /// Moves `node` into this group, above what it holds.
    void insert(Node& node);
    /// The nodes it holds, bottom to top, without those being removed.
    QList<Node*> nodes() const;
    void clear();
};

} // namespace engine
