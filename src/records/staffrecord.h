#pragma once

#include "records/fieldtable.h"
#include "records/recordfile.h"
#include "records/recordranges.h"

#include <QByteArrayView>

#include <QString>

#include <array>

// The staff card: 51 length-prefixed text fields in 4043 bytes. A field of
// width W holds a length byte L (0 to W − 1) and then L bytes of text.
namespace StaffField {
enum Id {
    Cognome, Nome, CodFisc, Sesso, DataNasc, ComuneNasc, ProvNasc, Iva, Indirizzo, Cap,
    ComuneRes, ProvRes, Stato, Familiari, Recapito, TelCasa, TelCel, TelUff, Fax, Email,
    Qualifiche, Professione, Iban, Intestatario, Banca, Carta, ScadeCarta, Prodotti,
    Pagamento, Note, TipoDoc, NumDoc, EnteRil, DataRil, DataSca, Codice, Categoria, Zona,
    Acquisto, Decorrenza, Scadenza, Preavviso, Totale, Frazionamento, Rata,
    File01, File02, File03, Desc01, Desc02, Desc03,
    Count
};
}

class StaffRecord
{
public:
    static constexpr int Size = 4043;
    static constexpr int FieldCount = StaffField::Count;
    static const std::array<FieldSpec, FieldCount> &fields();
    // Largest number of text bytes the field holds (its width − 1).
    static int maxLength(StaffField::Id id) { return fields()[id].width - 1; }
    // The control that shows the field ("txtCognome", "lblFile01").
    static QString controlName(StaffField::Id id);

    QString value(StaffField::Id id) const { return m_values[id]; }
    void setValue(StaffField::Id id, const QString &text) { m_values[id] = text; }

    // Each text trimmed, converted to Windows-1252 and cut to its maximum.
    QByteArray encode() const;
    // Safe on any bytes: a length byte larger than its field is taken as the
    // field's maximum. Texts come back trimmed.
    static StaffRecord decode(const QByteArray &bytes);
    // A field's text as stored: the bytes its length byte counts, at most
    // the field's maximum, neither converted nor trimmed. The record's bytes
    // must include the field.
    static QByteArrayView storedText(StaffField::Id id, const RecordBytes &record);

    bool operator==(const StaffRecord &) const = default;

private:
    std::array<QString, FieldCount> m_values;
};

// "Dipendenti.pro" in the program's folder.
QString staffFilePath();

class StaffFile : public TypedRecordFile<StaffRecord>
{
public:
    StaffFile() : TypedRecordFile(staffFilePath()) {}
};
