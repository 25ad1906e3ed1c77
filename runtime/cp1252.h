#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rt {
// Windows-1252, the code page of the program's text files and key codes.
QString fromCp1252(const QByteArray& bytes);
// The lines of a Windows-1252 text, line ends removed: CR LF, CR and LF each
// end a line; text after the last line end is a last line.
QStringList cp1252Lines(const QByteArray& bytes);
// Code of one character in Windows-1252, or -1 when it has none.
int cp1252Code(QChar c);
QChar cp1252Char(int code);
} // namespace rt
