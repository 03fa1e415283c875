#include "projects/rtfsheet.h"

#include "art/fontfamilies.h"
#include "records/cp1252.h"
#include "records/programfolder.h"
#include "records/texthelpers.h"

#include <QIODevice>

using namespace ProjectField;

namespace {

struct SheetRow {
    const char *label;
    ProjectField::Id field;
};

// The rows in the order of the sheet. The activity log reads "Compiti" here
// although the card calls those fields "Attività".
constexpr SheetRow sheetRows[] = {
    {"Nome progetto:", Nome},
    {"Codice identificativo:", Codice},
    {"Ambito:", Ambito},
    {"Descrizione sintetica:", Descrizione},
    {"Data inizio:", DataInizio},
    {"Data scadenza:", DataScade},
    {"Costo preventivato:", CostoPrev},
    {"Stato avanzamento:", Stato},
    {"Responsabile:", Responsabile},
    {"Recapito preferenziale:", Recapito},
    {"Obiettivi finali:", Obiettivi},
    {"Questioni in sospeso:", Questioni},
    {"Fasi previste:", Fasi},
    {"Membri del team e compiti assegnati:", Membri},
    {"Totale partecipanti:", TotMembri},
    {"Materiali e strumenti:", Materiali},
    {"Tecniche di lavoro:", Tecniche},
    {"Compiti espletati:", Espletate},
    {"Compiti da svolgere:", Svolgere},
    {"Elenco costi preventivati:", Costi},
    {"Pagamenti effettuati:", Effettuati},
    {"Pagamenti da effettuare:", Effettuare},
    {"Totale importi versati alla data attuale:", TotCosti},
    {"Annotazioni:", Annotazioni},
};

// Both fonts are the cards' family: font 0 with the ANSI character set,
// font 1 with none.
QByteArray header()
{
    const QByteArray family(look::family::Verdana.data(), look::family::Verdana.size());
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 " + family + ";}"
           "{\\f1\\fnil " + family + ";}}"
           "{\\colortbl ;\\red0\\green0\\blue0;}"
           "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 SCHEDA RIEPILOGATIVA PROGETTO\\f1\\fs16"
           "\\par \\fs24 ";
}

// The label bold in font 0, one blank in font 1, the value plain in font 0.
// The first row also ends the centred title paragraph; its label is bold
// because the title's bold is still on.
QByteArray rowPrefix(int row, const char *label)
{
    const QByteArray start = row == 0 ? QByteArrayLiteral("\\par \\pard\\f0\\fs20 ")
                                      : QByteArrayLiteral("\\par \\b ");
    return start + toCp1252(QString::fromUtf8(label)) + QByteArrayLiteral("\\b0\\f1  \\f0 ");
}

} // namespace

QString projectRtfPath()
{
    return programFilePath(rtfsheet::FileName);
}

QByteArray rtfValue(const QString &text)
{
    // The three characters RTF gives a meaning to are escaped; accented
    // letters stay single Windows-1252 bytes, as the header's code page says.
    // A bare line break is no break to an RTF reader, which would run the
    // lines together: each one is a \line, and CR LF keeps the file's text
    // readable line by line.
    const QByteArray bytes = toCp1252(ExportedText(text));
    QByteArray escaped;
    escaped.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        if (byte == '\n') {
            escaped += "\\line\r\n";
            continue;
        }
        if (byte == '\\' || byte == '{' || byte == '}')
            escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

QByteArray buildProjectRtf(const ProjectRecord &card)
{
    QByteArray document = header();
    document += QByteArray(48, '_');
    document += "\\par";
    const int rowCount = int(std::size(sheetRows));
    for (int row = 0; row < rowCount; ++row) {
        document += rowPrefix(row, sheetRows[row].label);
        document += rtfValue(card.value(sheetRows[row].field));
        if (row == rowCount - 1)
            document += "\\b";
        document += "\\par";
    }
    document += "\\par }";
    return document;
}

regularfile::Rewrite writeProjectRtf(const QString &path, const QByteArray &document)
{
    return regularfile::rewrite(path, [&](QIODevice &device) {
        return device.write(document) == document.size();
    });
}
