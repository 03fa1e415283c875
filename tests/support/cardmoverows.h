#pragma once

// The rows both card screens' tests walk when the card shown lies beyond the
// end of a shorter file: the position shown, the arrow pressed, the card shown
// afterwards (0: the card stays as it was) and whether the access error shows.

#include <QString>
#include <QtTest>

inline void addMovesFromBeyondTheEndRows()
{
    QTest::addColumn<int>("shown"); // the last card of the longer file
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accessError");

    QTest::newRow("previous from 7 of 3 cannot read card 6") << 7 << "cmdIndietro" << 0 << true;
    QTest::newRow("previous from 4 of 3 shows card 3") << 4 << "cmdIndietro" << 3 << false;
    QTest::newRow("next from 7 of 3 does nothing") << 7 << "cmdAvanti" << 0 << false;
    QTest::newRow("first from 7 of 3") << 7 << "cmdPrimo" << 1 << false;
    QTest::newRow("last from 7 of 3") << 7 << "cmdUltimo" << 3 << false;
}
