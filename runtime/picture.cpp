#include "runtime/picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QtGlobal>

namespace rt {
namespace {

QString resourcePath(const QString& name, bool twice)
{
    return QStringLiteral(":/pictures/") + name + (twice ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// Two device pixels per pixel on any screen: the sharper image serves them all.
bool highResolution() { return screenScale() > 1.0; }

// Decoded pictures are shared by every handle of their name. Decoding may
// run on a worker thread (PictureData::prefetch).
QImage decode(const QString& name, bool twice)
{
    static QMutex guard;
    static QHash<QString, QImage> decoded;
    const QString key = twice ? name + QStringLiteral("@2x") : name;
    {
        const QMutexLocker lock(&guard);
        if (auto it = decoded.constFind(key); it != decoded.constEnd())
            return *it;
    }
    // Painters draw these two formats fastest: opaque pictures come as the
    // first, those with see-through pixels are made the second once here.
    QImage img(resourcePath(name, twice));
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.setDevicePixelRatio(twice ? 2.0 : 1.0);
    const QMutexLocker lock(&guard);
    decoded.insert(key, img);
    return img;
}

} // namespace

const QImage& PictureData::image() const
{
    if (!decoded_) {
        image_ = pending_.valid() ? pending_.get() : decode(name_, highResolution());
        pending_ = {};
        decoded_ = true;
    }
    return image_;
}

void PictureData::prefetch() const
{
    if (decoded_ || pending_.valid())
        return;
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [name = name_, twice = highResolution()] { return decode(name, twice); });
    pending_ = task->get_future().share();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QSize PictureData::size() const { return image().deviceIndependentSize().toSize(); }

qreal screenScale()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

bool pictureExists(const QString& name)
{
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
