// Reads a staff archive written elsewhere (by the Windows build, in the smoke
// test of the Windows package) with this build's own code:
//   readcards FILE
// prints, for each card, "card N" and one "control=value" line for each field
// that is not empty, then "bytes same" when encoding the card read gives back
// every byte of the file, or "bytes differ".
#include "records/staffrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    QTextStream out(stdout);
    bool same = bytes.size() % StaffRecord::Size == 0;
    for (qsizetype at = 0; at + StaffRecord::Size <= bytes.size(); at += StaffRecord::Size) {
        const QByteArray stored = bytes.mid(at, StaffRecord::Size);
        const StaffRecord card = StaffRecord::decode(stored);
        out << "card " << at / StaffRecord::Size + 1 << '\n';
        for (int id = 0; id < StaffRecord::FieldCount; ++id) {
            const QString value = card.value(StaffField::Id(id));
            if (!value.isEmpty())
                out << StaffRecord::controlName(StaffField::Id(id)) << '=' << value << '\n';
        }
        same = same && card.encode() == stored;
    }
    out << (same ? "bytes same" : "bytes differ") << '\n';
    return 0;
}
