#include "runtime/picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QtGlobal>

// Outside any namespace, as the resource compiler's initialiser must be.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(lumivex_pictures);
        Q_INIT_RESOURCE(lumivex_pictures_2x);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace rt {
namespace {

QString resourcePath(const QString& name, bool twice)
{
    return QStringLiteral(":/pictures/") + name + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// Two device pixels per pixel on any screen: the sharper image serves them all.
bool highResolution()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && app->devicePixelRatio() > 1.0;
}

QImage decode(const QString& name)
{
    static QHash<QString, QImage> decoded;
    const bool twice = highResolution();
    const QString key = twice ? name + QStringLiteral("@2x") : name;
    if (auto it = decoded.constFind(key); it != decoded.constEnd())
        return *it;
    registerPictures();
    // Painters draw these two formats fastest: opaque pictures come as the
    // first, those with see-through pixels are made the second once here.
    QImage img(resourcePath(name, twice));
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.setDevicePixelRatio(twice ? 2.0 : 1.0);
    decoded.insert(key, img);
    return img;
}

} // namespace

const QImage& PictureData::image() const
{
    if (!decoded_) {
        image_ = decode(name_);
        decoded_ = true;
    }
    return image_;
}

QSize PictureData::size() const { return image().deviceIndependentSize().toSize(); }

bool pictureExists(const QString& name)
{
    registerPictures();
    return !name.isEmpty() && QFile::exists(resourcePath(name, false));
}

Picture loadPicture(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const QString n = QString::fromUtf8(name);
    if (!pictureExists(n)) {
#ifndef QT_NO_DEBUG
        qFatal("loadPicture: no picture is named \"%s\"", name);
#else
        qWarning("loadPicture: no picture is named \"%s\"", name);
#endif
    }
    return std::make_shared<PictureData>(n);
}

} // namespace rt
