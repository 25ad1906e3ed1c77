#include "runtime/move_temporary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>

namespace rt {

QString temporaryFor(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->generate(), 16);
}

std::optional<qint64> temporaryWriter(const QString& fileName, const QStringList& names)
{
    // Exactly what temporaryFor() writes: anything else may be a file of
    // the user's or of another program.
    static const QRegularExpression tail(QStringLiteral("^\\.([1-9][0-9]{0,9})-[0-9a-f]{1,8}$"));
    for (const QString& name : names) {
        const QString prefix = QLatin1Char('.') + name;
        if (!fileName.startsWith(prefix))
            continue;
        const QRegularExpressionMatch m = tail.match(fileName.mid(prefix.size()));
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        if (pid <= std::numeric_limits<qint32>::max())
            return pid;
    }
    return std::nullopt;
}

void clearLeftTemporaries(Files& files, const QString& folder, const QStringList& names)
{
    for (const QString& fileName : files.listHidden(folder)) {
        const std::optional<qint64> writer = temporaryWriter(fileName, names);
        // A copy that runs may be about to give its copy the new name. One
        // that no longer runs left a spare: the file always keeps one of its
        // own names.
        if (writer && !files.processRuns(*writer))
            files.remove(folder + QLatin1Char('/') + fileName);
    }
}

} // namespace rt
