#pragma once
// Starting up without a screen: Qt's own words are English and end in an
// abort. Here the user reads one French line instead, and the program ends
// with status 1.
#include <QApplication>
#include <memory>

namespace rt {

// Builds the application object on the platform choosePlatform() asks for
// (platform_choice.h). Qt's messages are held back meanwhile and go out as
// usual once it stands.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace rt
