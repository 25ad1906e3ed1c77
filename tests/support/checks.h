#pragma once
// QVERIFY and QCOMPARE return from the function they stand in, so inside a
// helper they would only end the helper and leave the test running on a state
// it never meant to check. Helpers use these instead and return whether every
// check held: the failure is reported at the check itself, and the caller
// wraps the call in QVERIFY, which ends the test there.
//
//     [[nodiscard]] bool openTheLab() { ...; HELPER_VERIFY(lab.visibleNow()); return true; }
//     QVERIFY(openTheLab());
#include <QTest>

#define HELPER_VERIFY(statement)                                                                     \
    do {                                                                                             \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))      \
            return false;                                                                            \
    } while (false)

#define HELPER_VERIFY2(statement, description)                                                       \
    do {                                                                                             \
        const bool helperHeld = static_cast<bool>(statement);                                        \
        if (!QTest::qVerify(helperHeld, #statement, static_cast<const char*>(description), __FILE__, \
                            __LINE__))                                                               \
            return false;                                                                            \
    } while (false)

#define HELPER_COMPARE(actual, expected)                                                             \
    do {                                                                                             \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))              \
            return false;                                                                            \
    } while (false)
