#pragma once
// The keys that press an "&OK" button holding the focus, as the rows of a
// test's data table: Enter, the keypad's Enter, Space, and Alt with the
// button's access key. Columns "key" and "modifiers", both int.
#include <QTest>

namespace drive {

inline void okKeyRows()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
}

} // namespace drive
