#pragma once
// Captions as the tables store them: "&" marks the access key, "&&" is a plain "&".
#include <QChar>
#include <QString>

namespace rt {

// The caption of a control without its access-key marks ("&&" stays "&").
QString plainCaption(const QString& caption);
// The access key of a caption, lower case, or a null QChar.
QChar accessKey(const QString& caption);

} // namespace rt
