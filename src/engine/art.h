#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace engine {

/// Something an image node can show: the app's vector art or a decoded file.
class Picture {
public:
    virtual ~Picture() = default;
    /// Paints into `target`, sharp at the painter's scale.
    virtual void paint(QPainter& painter, const QRectF& target) const = 0;
    /// The picture rendered at exactly this pixel size.
    virtual QImage render(QSize pixels) const = 0;
};

/// A decoded image in memory.
class RasterPicture : public Picture {
public:
    explicit RasterPicture(QImage image) : image_(std::move(image)) {}
    const QImage& image() const { return image_; }
    void paint(QPainter& painter, const QRectF& target) const override;
    QImage render(QSize pixels) const override;

private:
    QImage image_;
};

/// The app's art. Names are the app's own ("smile.png", "images/arrow/arrow_left2.png"); each
/// is drawn from a vector source of the same name ending in ".svg", in the art folder, which
/// stands for "images/".
class Art {
public:
    explicit Art(QString folder);
    ~Art();

    /// Null when there is no such art.
    std::shared_ptr<const Picture> find(const QString& name) const;
    bool has(const QString& name) const { return bool(find(name)); }
    /// The source file that `name` is drawn from.
    QString sourceOf(const QString& name) const;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
    mutable QHash<QString, std::shared_ptr<const Picture>> found_;
};

} // namespace engine
