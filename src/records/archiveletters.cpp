/*
 * Fits text to the archive's code page and tells the user what was altered. toArchiveLetters()
 * walks the text once: what survives a trip through the code page is copied, anything else goes to
 * nearestInArchive(), which tries a fixed table and then two Unicode decompositions. The
 * replacements it gathers feed archiveLettersHint(). No state is kept between calls.
 */
#include "records/archiveletters.h"

#include "records/cp1252.h"

namespace {

// Letters with no decomposition into a base letter and marks.
QString nearestByTable(char32_t c)
{
    switch (c) {
    case U'Ł': return QStringLiteral("L"); // Ł
    case U'ł': return QStringLiteral("l"); // ł
    case U'Đ': return QStringLiteral("D"); // Đ
    case U'đ': return QStringLiteral("d"); // đ
    case U'Ħ': return QStringLiteral("H"); // Ħ
    case U'ħ': return QStringLiteral("h"); // ħ
    case U'ı': return QStringLiteral("i"); // ı
    case U'Ŧ': return QStringLiteral("T"); // Ŧ
    case U'ŧ': return QStringLiteral("t"); // ŧ
    case U'Ŋ': return QStringLiteral("N"); // Ŋ
    case U'ŋ': return QStringLiteral("n"); // ŋ
    case U'Ə': return QStringLiteral("E"); // Ə
    case U'ə': return QStringLiteral("e"); // ə
    // The en and em dash are not listed because the code page holds them.
    case U'‐': case U'‑': case U'‒': case U'−': return QStringLiteral("-");
    case U'′': return QStringLiteral("'");
    case U'″': return QStringLiteral("\"");
    default: return {};
    }
}

// The letters of the decomposed character that the archive holds, its marks
// left out: Ț is T and a comma below, ą is a and an ogonek.
QString withoutMarks(const QString &character, QString::NormalizationForm form)
{
    QString kept;
    for (const QChar c : character.normalized(form)) {
        if (c.isMark())
            continue;
        // One letter outside the code page rejects the whole character, so a partial decomposition
        // is never stored: й splits into и and a breve, и does not fit, and the result is empty.
        if (!fitsArchive(c))
            return {};
        kept += c;
    }
    return kept;
}

// Needs a non-empty character, of one code unit or a surrogate pair. Canonical decomposition goes
// before the compatibility one, which is the looser match; an empty result means the character is
// left out.
QString nearestInArchive(const QString &character)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : char32_t(character[0].unicode());
    if (QString byTable = nearestByTable(code); !byTable.isEmpty())
        return byTable;
    if (QString kept = withoutMarks(character, QString::NormalizationForm_D); !kept.isEmpty())
        return kept;
    // Compatibility forms: thin and narrow blanks, ligatures, full-width letters.
    return withoutMarks(character, QString::NormalizationForm_KD);
}

} // namespace

bool fitsArchive(QChar c)
{
    // A character without a byte comes back as "?" and so differs from itself, while a real "?"
    // comes back equal.
    const QString one(c);
    return fromCp1252(toCp1252(one)) == one;
}

bool fitsArchive(const QString &text)
{
    return fromCp1252(toCp1252(text)) == text;
}

ArchiveLetters toArchiveLetters(const QString &text)
{
    ArchiveLetters result;
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Testing the fit first keeps é whole. An e followed by a separate combining accent keeps
        // the e, and the accent is reported as left out.
        if (fitsArchive(c)) {
            result.text += c;
            continue;
        }
        QString character(c);
        // Both halves of a pair are taken together, and the extra step of i keeps the low half
        // from being handled again.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        const ArchiveLetters::Change change{character, nearestInArchive(character)};
        result.text += change.to;
        // ȚȚ becomes TT but is reported once.
        if (!result.changes.contains(change))
            result.changes << change;
    }
    return result;
}

QString archiveLettersHint(const QList<ArchiveLetters::Change> &changes)
{
    QStringList parts;
    for (const ArchiveLetters::Change &change : changes) {
        parts << (change.to.isEmpty() ? QString(change.from + QStringLiteral(" tolto"))
                                      : QString(change.from + QStringLiteral(" in ") + change.to));
    }
    return QStringLiteral("Attenzione: l'archivio non può conservare alcuni caratteri, cambiati così: ")
        + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}
