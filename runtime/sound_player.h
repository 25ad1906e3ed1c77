#pragma once
// Plays sound files through Qt Multimedia, which the program loads only when
// the first sound is asked for, on a thread of its own: the windows are on
// screen without waiting for the sound library and the many libraries it
// brings, and a machine without them simply stays silent.
#include <QString>

namespace rt {

// Plays the file (an absolute path) as soon as the sound library is loaded;
// a new sound stops the one still playing, or still waiting.
void playWhenReady(const QString& path);

} // namespace rt
