#pragma once
// A picture as the windows see it: a handle. Assigning one control's picture
// to another shares the handle, and handles compare by identity, never by pixels.
#include <QImage>
#include <QString>
#include <memory>

namespace rt {

struct PictureData {
    QString name;
    QImage image;
};

using Picture = std::shared_ptr<const PictureData>;

// A new handle on the named picture (each load of a control gets its own).
Picture loadPicture(const char* name);

} // namespace rt
