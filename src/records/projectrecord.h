#pragma once

#include "records/fieldtable.h"
#include "records/recordfile.h"
#include "records/recordranges.h"

#include <QByteArrayView>

#include <QString>

#include <array>

// The project card: 31 zero-terminated fields in 62681 bytes. A field of
// width W holds at most W − 1 bytes of text and a zero byte. `Terminato` is
// the finished flag, "Sì" (53 EC 00) or "No" (4E 6F 00).
namespace ProjectField {
enum Id {
    Nome, Codice, Ambito, Descrizione, DataInizio, DataScade, CostoPrev, Stato, Responsabile,
    Recapito, Obiettivi, Questioni, Fasi, Terminato, Membri, TotMembri, Materiali, Tecniche,
    Espletate, Svolgere, Costi, Effettuati, Effettuare, TotCosti, Annotazioni,
    File01, File02, File03, Desc01, Desc02, Desc03,
    Count
};
}

class ProjectRecord
{
public:
    static constexpr int Size = 62681;
    static constexpr int FieldCount = ProjectField::Count;
    static const std::array<FieldSpec, FieldCount> &fields();
    static int maxLength(ProjectField::Id id) { return fields()[id].width - 1; }
    // The control that shows the field ("txtNome", "chkTerminato", "lblFile01").
    static QString controlName(ProjectField::Id id);

    static inline const QString Finished = QStringLiteral("Sì");
    static inline const QString NotFinished = QStringLiteral("No");

    QString value(ProjectField::Id id) const { return m_values[id]; }
    void setValue(ProjectField::Id id, const QString &text) { m_values[id] = text; }

    // The flag as readers see it: the stored text, trimmed, is "Sì".
    bool isFinished() const;
    void setFinished(bool finished);

    // Texts are stored as given (no trimming), converted to Windows-1252 and
    // cut to their maximum; the flag is written as one of its two forms.
    QByteArray encode() const;
    // Safe on any bytes: a field with no zero byte ends at its width.
    static ProjectRecord decode(const QByteArray &bytes);
    // A field's text as stored: its bytes up to the first zero byte (or the
    // whole field when it has none), not converted. The record's bytes must
    // include the field.
    static QByteArrayView storedText(ProjectField::Id id, const RecordBytes &record);

    bool operator==(const ProjectRecord &) const = default;

private:
    std::array<QString, FieldCount> m_values;
};

// The program's folder + the trimmed year text + ".prg".
QString ProjectFilePath(const QString &yearText);

// A year text names a project file only when, without its surrounding blanks,
// it is exactly four characters 0 to 9. Anything else (two digits, letters, a
// pasted "../x") is refused, so that the file is always "<year>.prg" in the
// program's own folder.
bool isValidYearText(const QString &text);
// Said wherever a year text is refused.
QString fourDigitYearMessage(); // "Attenzione: indicare l'anno solare utilizzando quattro cifre."

class ProjectFile : public TypedRecordFile<ProjectRecord>
{
public:
    explicit ProjectFile(QString path) : TypedRecordFile(std::move(path)) {}
};
