#pragma once
// The program's pictures, drawn in code. Each picture has a name; a window's
// definition names the picture a control shows. The build draws every picture
// once and embeds the result in the program (see resources/pictures).
#include <QImage>
#include <span>
#include <string_view>

namespace art {

using DrawFn = QImage (*)();

struct Entry {
    std::string_view name;
    DrawFn draw;
};

// The image of a picture at `deviceScale` device pixels per picture pixel (1 or 2),
// drawn once and then kept. An unknown name gives a null image.
QImage image(std::string_view name, int deviceScale = 1);

// Whether a picture of that name exists.
bool exists(std::string_view name);

// Every picture name, for the build and the developer tools.
std::vector<std::string_view> names();

// The tables of pictures, one per group of windows (one .cpp each).
std::span<const Entry> shellPictures();
std::span<const Entry> lorentzPictures();
std::span<const Entry> choixPictures();        // the experiment chooser
std::span<const Entry> experimentsPictures();  // lightning and two-click experiments
std::span<const Entry> convPictures();         // light-year converter and velocity by medium
std::span<const Entry> reboursPictures();      // eclipse countdown
std::span<const Entry> trajecPictures();       // path map and safe viewing
std::span<const Entry> soleilPictures();       // eclipse preview by town
std::span<const Entry> lecturePictures();      // universe lectures

} // namespace art
