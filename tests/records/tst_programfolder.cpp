/*
 * Checks that an archive is found in the program folder whatever the letter case of its file name,
 * on systems where case tells files apart. The tests write an archive under the program's own
 * name, rename it, then open it through the usual path functions and look at both the cards and
 * the folder's list of files. An exact name wins over a variant, and a name with no match yields
 * the program's own spelling.
 */
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "recordfixtures.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Files of the program folder looked up by name, as a folder copied from
// another system holds them.
using namespace Qt::StringLiterals;

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void staffArchiveNamedInOtherLettersIsUsed_data();
    void staffArchiveNamedInOtherLettersIsUsed();
    void yearArchiveNamedInCapitalsIsUsed();
    void theExactNameComesFirst();

private:
    // Lists plain files in name order, so one comparison shows both that the archive kept its name
    // and that no second one appeared.
    static QStringList folderNames(const TestFolder &folder)
    {
        return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    }
};

void TestProgramFolder::staffArchiveNamedInOtherLettersIsUsed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capitals, as on a FAT stick") << "DIPENDENTI.PRO";
    QTest::newRow("small letters") << "dipendenti.pro";
    QTest::newRow("only the extension in capitals") << "Dipendenti.PRO";
}

void TestProgramFolder::staffArchiveNamedInOtherLettersIsUsed()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' file names ignore letter case: any of these names is the archive itself");
#endif
    QFETCH(QString, name);
    TestFolder folder;
    writeStaffCards({staffCard({{StaffField::Cognome, u"Rossi"_s}}), staffCard({{StaffField::Cognome, u"Bianchi"_s}})});
    QVERIFY(QFile::rename(folder.filePath(u"Dipendenti.pro"_s), folder.filePath(name)));

    StaffFile staff;
    // Opening for writing creates a missing file, so a lookup that overlooked the renamed archive
    // would leave an empty Dipendenti.pro here and count 0 cards.
    staff.Open(RecordFile::Access::Write);
    QCOMPARE(staff.Count(), 2);
    QCOMPARE(staff.ReadAt(1).value(StaffField::Cognome), QStringLiteral("Bianchi"));
    staff.Append(staffCard({{StaffField::Cognome, u"Verdi"_s}}));
    staff.Close();

    // The cards went on in the file that was there; no empty archive beside it.
    QCOMPARE(folderNames(folder), QStringList{name});
    // Two cards from the start plus the appended one, all in the renamed file.
    QCOMPARE(QFileInfo(folder.filePath(name)).size(), 3 * StaffRecord::Size);
}

void TestProgramFolder::yearArchiveNamedInCapitalsIsUsed()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' file names ignore letter case: any of these names is the archive itself");
#endif
    TestFolder folder;
    // At this point no file for 2017 exists, so the path has the small-letter ending. After the
    // rename the same call must answer the capital one, which shows that the folder is looked at
    // again.
    writeProjectCards(ProjectFilePath(u"2017"_s), {projectCard({{ProjectField::Nome, u"Ponte"_s}})});
    QVERIFY(QFile::rename(folder.filePath(u"2017.prg"_s), folder.filePath(u"2017.PRG"_s)));

    QCOMPARE(ProjectFilePath(u"2017"_s), folder.filePath(u"2017.PRG"_s));
    ProjectFile year(ProjectFilePath(u"2017"_s));
    year.Open();
    QCOMPARE(year.Count(), 1);
    QCOMPARE(year.ReadAt(0).value(ProjectField::Nome), QStringLiteral("Ponte"));
    year.Close();
    QCOMPARE(folderNames(folder), QStringList{u"2017.PRG"_s});
    // A year with no file of any name is made under the program's own name.
    QCOMPARE(ProjectFilePath(u"2018"_s), folder.filePath(u"2018.prg"_s));
}

void TestProgramFolder::theExactNameComesFirst()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' file names ignore letter case: any of these names is the archive itself");
#endif
    TestFolder folder;
    writeStaffCards({staffCard({{StaffField::Cognome, u"Rossi"_s}}), staffCard({{StaffField::Cognome, u"Bianchi"_s}})});
    // The rival file holds one whole record of zeros. Were it chosen, the count below would be 1
    // and not 2.
    folder.write(u"DIPENDENTI.PRO"_s, QByteArray(StaffRecord::Size, '\0'));
    QCOMPARE(staffFilePath(), folder.filePath(u"Dipendenti.pro"_s));
    StaffFile staff;
    staff.Open();
    QCOMPARE(staff.Count(), 2);
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
