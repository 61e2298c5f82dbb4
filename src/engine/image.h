#pragma once

#include "engine/group.h"

#include <memory>

namespace engine {

class Picture;

/// An image of a given size: the app's art, or a picture handed in (a photo).
class Image : public Box {
public:
    Image(Group* parent, const ImageSpec& spec);

    const QString& name() const { return name_; }
    /// Shows `picture` in place of the named art.
    void setPicture(std::shared_ptr<const Picture> picture);
    /// Whether there is anything to show: art that exists, or a picture.
    bool isLoaded() const;
    /// Shows the image only where the mask, centred on it at `size`, is light.
    void setMask(const QString& maskName, QSizeF size);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    const Picture* picture() const;

    QString name_;
    mutable std::shared_ptr<const Picture> picture_;
    mutable bool missing_ = false; ///< Looked for once.
    QString maskName_;
    QSizeF maskSize_;
};

} // namespace engine
