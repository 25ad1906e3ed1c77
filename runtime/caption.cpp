/*
 * Turns a menu caption into display text and its access key: a single ampersand marks the next
 * character as the key and is dropped, while a doubled one stands for a literal ampersand.
 */
#include "runtime/caption.h"

namespace rt {

QString plainCaption(const QString& caption)
{
    if (!caption.contains(QLatin1Char('&')))
        return caption;
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&'), ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

QChar accessKey(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            // Lowercased, so "&Save" gives 's'; with no marked character, or only a trailing
            // ampersand, a null QChar is returned.
            return caption[i + 1].toLower();
        }
    }
    return QChar();
}

} // namespace rt
