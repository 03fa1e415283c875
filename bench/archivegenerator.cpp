/*
 * Builds made-up project and staff cards from a seeded QRandomGenerator and writes them, encoded,
 * one after another into an archive file. Small helpers draw words, dates and amounts, the two
 * card builders fill a record from them, and one template writes either kind. A single generator
 * runs through a whole file, so what a card holds depends on the draws made for the cards before
 * it. Adding, removing or reordering draws therefore changes the content that a given seed yields.
 */
#include "archivegenerator.h"

#include "records/texthelpers.h"

#include <QDate>
#include <QFile>
#include <QStringList>

namespace {

// The accented words bring characters outside ASCII into the encoded cards. The length of this
// list bounds the draw in words(), so a word added or moved also changes what a seed yields.
const QStringList Words = {
    QStringLiteral("progetto"), QStringLiteral("verifica"), QStringLiteral("cantiere"),
    QStringLiteral("relazione"), QStringLiteral("fornitura"), QStringLiteral("attività"),
    QStringLiteral("comune"), QStringLiteral("scuola"), QStringLiteral("materiali"),
    QStringLiteral("consegna"), QStringLiteral("città"), QStringLiteral("perché"),
    QStringLiteral("riunione"), QStringLiteral("collaudo"), QStringLiteral("preventivo"),
};

QString words(QRandomGenerator &random, int count)
{
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked << Words[random.bounded(Words.size())];
    return picked.join(u' ');
}

// Several lines joined by CR LF, up to about `length` characters.
QString multiLine(QRandomGenerator &random, int length)
{
    QString text;
    // Each round adds a line of 4 to 11 words until the text is long enough, so the cut below
    // leaves exactly `length` characters when `length` is positive. The cut may fall inside a
    // word.
    while (text.size() < length) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += words(random, 4 + random.bounded(8));
    }
    return text.left(length);
}

QString date(QRandomGenerator &random)
{
    // Offsets 0 to 364 run from 1 January to 31 December 2017, so each date lies in the year the
    // cost benchmarks select.
    return formatDate(QDate(2017, 1, 1).addDays(random.bounded(365)));
}

QString amount(QRandomGenerator &random)
{
    // Draws of 1234 and 5 give "1234,5" before normalizing: the decimals are not padded to two
    // digits.
    return NormalizeAmount(QString::number(random.bounded(100000)) + u',' +
                           QString::number(random.bounded(100)));
}

template <class Record>
void writeArchive(const QString &path, int count, quint32 seed,
                  Record (*make)(int, QRandomGenerator &))
{
    // Written straight to the file: the generator is no user action, and the
    // journal and the syncs of a save would make a large archive take
    // minutes to make.
    QFile::remove(path);
    QRandomGenerator random(seed);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (int i = 0; i < count; ++i) {
        // Cards follow each other with no header or separator, so the file's size is the count
        // times the encoded size. The reuse of the large archives in measure.cpp relies on this.
        const QByteArray record = make(i, random).encode();
        if (file.write(record) != record.size())
            qFatal("cannot write %s", qPrintable(path));
    }
}

} // namespace

ProjectRecord syntheticProjectRecord(int index, QRandomGenerator &random)
{
    using namespace ProjectField;
    ProjectRecord card;
    card.setValue(Nome, QStringLiteral("Progetto %1 ").arg(index + 1) + words(random, 3));
    // Padded to five digits: index 6 gives "PRG-00007".
    card.setValue(Codice, QStringLiteral("PRG-%1").arg(index + 1, 5, 10, QLatin1Char('0')));
    card.setValue(Ambito, words(random, 1));
    card.setValue(Descrizione, words(random, 12));
    // Both dates are drawn independently, so DataScade can fall before DataInizio.
    card.setValue(DataInizio, date(random));
    card.setValue(DataScade, date(random));
    card.setValue(CostoPrev, amount(random));
    card.setValue(Stato, words(random, 2));
    card.setValue(Responsabile, QStringLiteral("Rossi Mario"));
    card.setValue(Recapito, QStringLiteral("333 1234567"));
    card.setValue(Obiettivi, words(random, 20));
    card.setValue(Questioni, words(random, 10));
    // The ten multi-line fields from here on hold 11,800 characters together, far more than the
    // short fields above.
    card.setValue(Fasi, multiLine(random, 1500));
    card.setFinished(random.bounded(2) == 1);
    card.setValue(Membri, multiLine(random, 800));
    card.setValue(TotMembri, QString::number(random.bounded(1, 40)));
    card.setValue(Materiali, multiLine(random, 600));
    card.setValue(Tecniche, multiLine(random, 400));
    card.setValue(Espletate, multiLine(random, 4000));
    card.setValue(Svolgere, multiLine(random, 2000));
    card.setValue(Costi, multiLine(random, 700));
    card.setValue(Effettuati, multiLine(random, 500));
    card.setValue(Effettuare, multiLine(random, 300));
    card.setValue(TotCosti, amount(random));
    card.setValue(Annotazioni, multiLine(random, 1000));
    return card;
}

StaffRecord syntheticStaffRecord(int index, QRandomGenerator &random)
{
    using namespace StaffField;
    StaffRecord card;
    // The running number keeps surnames distinct (index 0 gives "Cognome1"), while CodFisc is the
    // same on each card.
    card.setValue(Cognome, QStringLiteral("Cognome%1").arg(index + 1));
    card.setValue(Nome, words(random, 1));
    card.setValue(CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    card.setValue(Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    card.setValue(DataNasc, date(random));
    card.setValue(ComuneNasc, words(random, 1));
    card.setValue(ProvNasc, QStringLiteral("RM"));
    card.setValue(Indirizzo, QStringLiteral("Via ") + words(random, 2));
    card.setValue(Cap, QStringLiteral("00100"));
    card.setValue(Email, QStringLiteral("nome%1@esempio.it").arg(index + 1));
    card.setValue(Qualifiche, words(random, 15));
    card.setValue(Note, words(random, 25));
    card.setValue(Decorrenza, date(random));
    card.setValue(Scadenza, date(random));
    card.setValue(Preavviso, QString::number(random.bounded(90)));
    card.setValue(Totale, amount(random));
    card.setValue(Rata, amount(random));
    return card;
}

void writeSyntheticProjectArchive(const QString &path, int count, quint32 seed)
{
    writeArchive(path, count, seed, &syntheticProjectRecord);
}

void writeSyntheticStaffArchive(const QString &path, int count, quint32 seed)
{
    writeArchive(path, count, seed, &syntheticStaffRecord);
}
