#include "staff/contractsdue.h"

#include "records/cp1252.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

namespace {

using namespace StaffField;

QByteArrayView trimmedText(const RecordBytes &card, Id id)
{
    return trimStored(StaffRecord::storedText(id, card));
}

} // namespace

void appendContractDueLine(StoredLine &line, const RecordBytes &card)
{
    const auto field = [&](Id id) { return trimmedText(card, id); };
    // The euro sign is the byte 80 of the code page.
    line.fittedPair(field(Cognome), field(Nome), 30)
        .text("  Tel. ").fitted(field(Recapito), 12)
        .text("  Scad. ").fitted(field(Scadenza), 10)
        .text("  Tot. \x80 ").fitted(field(Totale), 12)
        .text("  Rata: \x80 ").fitted(field(Rata), 12)
        .text("  Tipo: ").plain(field(Acquisto));
}

QString contractDueLine(const StaffRecord &record)
{
    const QByteArray stored = record.encode();
    StoredLine line;
    appendContractDueLine(line, RecordBytes(stored.constData()));
    return fromCp1252(line.bytes().data(), line.bytes().size());
}

std::optional<bool> isContractDue(const RecordBytes &card, const QDate &today)
{
    const std::optional<QDate> expiry =
        parseDate(ShortStoredText(trimmedText(card, Scadenza)).view(), today);
    bool isNumber = false;
    // Digits are the same bytes in the code page as in Latin-1.
    const int notice = trimmedText(card, Preavviso).toInt(&isNumber, 10);
    if (!expiry || !isNumber)
        return std::nullopt;
    const QDate warningDay = expiry->addDays(-notice);
    return warningDay <= today;
}

void collectContractsDue(const QDate &today, ResultLines &found)
{
    std::vector<ByteRange> ranges;
    for (const Id id : {Scadenza, Preavviso, Cognome, Nome, Recapito, Totale, Rata, Acquisto})
        ranges.push_back(rangeOf(StaffRecord::fields()[id]));
    RecordFile file(staffFilePath(), StaffRecord::Size);
    // A card stored with an unreadable expiry or notice hides no other card:
    // it is passed over and the listing goes on.
    collectLines(
        file, ranges,
        [&](const RecordBytes &card) { return isContractDue(card, today).value_or(false); },
        appendContractDueLine, found);
}
