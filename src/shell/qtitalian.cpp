/*
 * Puts Qt's built-in dialogs into Italian with two translators: Qt's own qtbase catalogue and a
 * small table held in code for texts the catalogue lacks. Qt asks the translator installed last
 * first, so a lookup goes to the catalogue and reaches the table only when that has no answer.
 * Both translators belong to the parent given in the first call.
 */
#include "shell/qtitalian.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The texts of Qt's dialogs that Qt's Italian translation leaves out, by
// their context and source text.
class MissingItalianTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // The base class calls itself empty when no file has been loaded. The texts here come from
    // code, so without this override Qt would take the translator for one with nothing to offer.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        // The key is context, bar and source text, such as "QPrintDialog|Duplex Settings
        // Conflicts". A key that is not in the table gives a null string, which tells Qt to go on
        // to the next translator. The disambiguation and the plural number play no part.
        return texts().value(QString::fromLatin1(context) + QLatin1Char('|')
                             + QString::fromUtf8(sourceText));
    }

private:
    static const QHash<QString, QString> &texts()
    {
        // Built at the first lookup and kept. Each key must equal Qt's source text character for
        // character, or the English shows; a %1 has to stay in the Italian, since it is filled in
        // after the translation.
        static const QHash<QString, QString> italian{
            {QStringLiteral("QPrintSettingsOutput|Pages"), QStringLiteral("Pagine")},
            {QStringLiteral("QPrintSettingsOutput|Specify pages or ranges separated by commas. "
                            "Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 "
                            "prints pages 3, 5, 6, 7 and 9."),
             QStringLiteral("Indicare pagine o intervalli separati da virgole. Un intervallo è "
                            "dato da due numeri separati da un trattino. Ad esempio: 3,5-7,9 stampa "
                            "le pagine 3, 5, 6, 7 e 9.")},
            {QStringLiteral("QPrintSettingsOutput|Double Sided Printing"),
             QStringLiteral("Stampa fronte/retro")},
            {QStringLiteral("QPrintSettingsOutput|Off"), QStringLiteral("Disattivata")},
            {QStringLiteral("QPrintSettingsOutput|Long side binding"),
             QStringLiteral("Rilegatura sul lato lungo")},
            {QStringLiteral("QPrintSettingsOutput|Short side binding"),
             QStringLiteral("Rilegatura sul lato corto")},
            {QStringLiteral("QPrintDialog|Invalid Pages Definition"),
             QStringLiteral("Pagine indicate non valide")},
            {QStringLiteral("QPrintDialog|%1 does not follow the correct syntax. Please use ',' to "
                            "separate ranges and pages, '-' to define ranges and make sure ranges do "
                            "not intersect with each other."),
             QStringLiteral("%1 non è scritto correttamente. Separare pagine e intervalli con "
                            "',', indicare gli intervalli con '-' e fare in modo che non si "
                            "sovrappongano.")},
            {QStringLiteral("QPrintDialog|Duplex Settings Conflicts"),
             QStringLiteral("Impostazioni fronte/retro in conflitto")},
            {QStringLiteral("QPrintDialog|There are conflicts in duplex settings. Do you want to fix "
                            "them?"),
             QStringLiteral("Le impostazioni fronte/retro sono in conflitto. Correggerle?")},
            {QStringLiteral("QPrintPropertiesWidget|Advanced"), QStringLiteral("Avanzate")},
            {QStringLiteral("QPrintPropertiesWidget|There are conflicts in some options. Please fix them."),
             QStringLiteral("Alcune opzioni sono in conflitto: correggerle.")},
            {QStringLiteral("QAbstractFileIconProvider|Drive"), QStringLiteral("Unità")},
            {QStringLiteral("QAbstractFileIconProvider|Folder"), QStringLiteral("Cartella")},
            // The type of a folder in the file dialog on Windows, in Explorer's words.
            {QStringLiteral("QAbstractFileIconProvider|File Folder"),
             QStringLiteral("Cartella di file")},
        };
        return italian;
    }
};

} // namespace

void installItalianQtTranslations(QObject *parent)
{
    static bool installed = false;
    if (installed)
        return;
    // Set before the loading, so a catalogue that fails to load is not tried again, and later
    // calls do nothing even with another parent.
    installed = true;
    // Asked after Qt's own translation, which is installed last.
    QCoreApplication::installTranslator(new MissingItalianTexts(parent));
    auto *qtTexts = new QTranslator(parent);
    // The name is put together from the parts, with the language and country first and shorter
    // forms after, so qtbase_it.qm is found where there is no qtbase_it_IT.qm. If none loads, the
    // table above still works alone.
    if (qtTexts->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}
