#pragma once
// A picture as the windows see it: a handle. Assigning one control's picture
// to another shares the handle, and handles compare by identity, never by pixels.
// Loading a handle costs nothing: the image is decoded from the pictures built
// into the program only when it is to show (its window comes on screen with
// it visible, or a control showing it is painted), and is then shared by
// every handle of that name. The program registers its pictures as Qt
// resources under :/pictures/ before any window opens; the runtime knows them
// by name only.
#include <QImage>
#include <QString>
#include <future>
#include <memory>

namespace rt {

class PictureData {
public:
    explicit PictureData(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    // The image for the screens in use: on one that shows two device pixels
    // per pixel it has twice the pixels each way and a device pixel ratio of
    // 2, so painters draw it at the same size, only sharper.
    const QImage& image() const;
    // The size in the picture's own pixels, whatever the screen.
    QSize size() const;
    // Whether anything asked this handle for its image yet.
    bool decoded() const { return decoded_; }
    // Starts decoding on a worker thread, for a picture about to be shown:
    // its window is coming on screen, and the decoding then overlaps with
    // the window system's work. image() waits for it.
    void prefetch() const;

private:
    QString name_;
    mutable QImage image_;
    mutable bool decoded_ = false;
    mutable std::shared_future<QImage> pending_;
};

using Picture = std::shared_ptr<const PictureData>;

// A new handle on the named picture (each load of a control gets its own).
// A name no picture has is a programming error: debug builds stop on it,
// others warn and show nothing.
Picture loadPicture(const char* name);

// Whether a picture of that name is built into the program.
bool pictureExists(const QString& name);

// Device pixels per pixel of the screens in use (the highest); 1 without a
// graphical application.
qreal screenScale();

} // namespace rt
