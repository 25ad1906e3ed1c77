#pragma once
// The hidden copy a move writes beside the file before giving it its new
// name. Its name carries the process id of the copy of the program that
// writes it, so that one left behind by a copy that was killed can be told
// from one another copy is still writing.
#include "runtime/services.h"

#include <optional>

namespace rt {

// ".NAME.<pid>-<hex>" beside the target: unique among the copies of the
// program, and left out of listings.
QString temporaryFor(const QString& target);

// The process id in the name of a hidden copy made for one of the names;
// nullopt for any other name, which is then never taken for one.
std::optional<qint64> temporaryWriter(const QString& fileName, const QStringList& names);

// Removes the hidden copies made for the names in the folder by copies of
// the program that no longer run.
void clearLeftTemporaries(Files& files, const QString& folder, const QStringList& names);

} // namespace rt
