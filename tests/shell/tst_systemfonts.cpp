/*
 * Compares the font configuration loaded by shell::loadSystemFontConfiguration() with the one
 * fontconfig builds itself, held in m_standard. The tests first check when the loader declines,
 * then compare files, folders and font counts, then the matches for single font requests. The last
 * test starts this same executable twice with --draw-login, which main() sends to
 * drawLoginScreen(), and compares the two images. The tests depend on their order, since the
 * matching test uses the configuration that the reading test has made current.
 */
#include "shell/screens/application.h"
#include "shell/screens/password.h"
#include "shell/systemfonts.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// One deleter serves all three fontconfig types, as overload resolution picks the release function
// by pointer type. unique_ptr does not call it for a null pointer.
struct FontconfigRelease
{
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcStrList *list) const { FcStrListDone(list); }
};
using Config = std::unique_ptr<FcConfig, FontconfigRelease>;
using Pattern = std::unique_ptr<FcPattern, FontconfigRelease>;
using StringList = std::unique_ptr<FcStrList, FontconfigRelease>;

QStringList strings(FcStrList *list)
{
    // Takes over the list and frees it on return. The items belong to the list, so each is copied
    // into a QString before that happens.
    const StringList owned(list);
    QStringList result;
    while (FcChar8 *item = FcStrListNext(list))
        result << QString::fromUtf8(reinterpret_cast<const char *>(item));
    return result;
}

struct ConfigurationFile
{
    QString name;
    bool enabled = false;
};

// Every configuration file a configuration has read, in reading order, with
// whether its rules apply (fontconfig's start also scans files it does not apply).
QList<ConfigurationFile> configurationFiles(FcConfig *config)
{
    QList<ConfigurationFile> files;
    FcConfigFileInfoIter iterator;
    FcConfigFileInfoIterInit(config, &iterator);
    do {
        FcChar8 *name = nullptr;
        FcChar8 *description = nullptr;
        FcBool enabled = FcFalse;
        // The iterator already stands on the first file after its initialisation, hence the loop
        // that tests at the end. With no file at all this call fails and the result stays empty.
        // The two strings it returns belong to the caller and are freed once the name is copied.
        if (FcConfigFileInfoIterGet(config, &iterator, &name, &description, &enabled)) {
            files.append({QString::fromUtf8(reinterpret_cast<const char *>(name)), bool(enabled)});
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &iterator));
    return files;
}

QStringList enabledNames(const QList<ConfigurationFile> &files)
{
    QStringList names;
    for (const ConfigurationFile &file : files) {
        if (file.enabled)
            names << file.name;
    }
    return names;
}

// The font file and face a request comes to under a configuration (null for
// the current one), as Qt asks for it.
QString matchedFace(FcConfig *config, const char *request)
{
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8 *>(request)));
    // Fontconfig expects both substitutions before a match: first the configuration's rules, then
    // defaults for whatever the request left open.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match)
        return {};
    FcChar8 *file = nullptr;
    int index = 0;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The index tells apart the faces of a collection: face 2 of fonts.ttc gives "fonts.ttc#2".
    // The file name belongs to the matched pattern and is copied here before the pattern is
    // destroyed.
    return QStringLiteral("%1#%2").arg(QString::fromUtf8(reinterpret_cast<const char *>(file))).arg(index);
}

// Sets an environment variable for the life of the object.
class EnvironmentSetting
{
public:
    // The old state is read before the new value is set. Only the pointer to the name is kept, so
    // the name must outlive the object. m_had is needed because qgetenv() returns an empty value
    // both for an unset variable and for an empty one.
    EnvironmentSetting(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Run as a separate process by the test: draws the login screen into an
// image file, starting as the program does ("program") or as any Qt program
// ("plain").
int drawLoginScreen(int argc, char **argv)
{
    // The configuration is loaded before QApplication exists, so that Qt finds it already in
    // place. The exit code is 3 if loading was declined, 4 if the image could not be saved and 0
    // on success.
    if (qstrcmp(argv[2], "program") == 0 && !shell::loadSystemFontConfiguration())
        return 3;
    QApplication application(argc, argv);
    const std::unique_ptr<Screens> screens = startProgram();
    return screens->password()->grab().toImage().save(QString::fromLocal8Bit(argv[3])) ? 0 : 4;
}

} // namespace

// The fonts' configuration the program reads before its first screen: the
// same files, fonts and rules as fontconfig's own start, and the same login
// screen drawn with it.
class TestSystemFonts : public QObject
{
    Q_OBJECT

private slots:
    void leavesTheStartToFontconfig_data();
    void leavesTheStartToFontconfig();
    void readsWhatFontconfigsOwnStartApplies();
    void matchesFontsAsFontconfigsOwnStart_data();
    void matchesFontsAsFontconfigsOwnStart();
    void drawsTheLoginScreenUnchanged();

private:
    // Built along with the test object, before a test changes the environment, and never made the
    // current configuration. It therefore stays an independent standard.
    Config m_standard{FcInitLoadConfigAndFonts()};
};

void TestSystemFonts::leavesTheStartToFontconfig_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("configuration");

    QTest::newRow("debugging asked for") << QByteArray("FC_DEBUG") << QByteArray();
    // An empty configuration means that no file is written, so the variable points to a path that
    // does not exist.
    QTest::newRow("configuration file missing") << QByteArray("FONTCONFIG_FILE") << QByteArray();
    QTest::newRow("configuration not well formed")
        << QByteArray("FONTCONFIG_FILE") << QByteArray("<?xml version=\"1.0\"?>\n<fontconfig><dir>");
    QTest::newRow("no cache directory")
        << QByteArray("FONTCONFIG_FILE")
        << QByteArray("<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n");
}

void TestSystemFonts::leavesTheStartToFontconfig()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, configuration);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray value("1");
    if (variable == "FONTCONFIG_FILE") {
        value = QFile::encodeName(folder.filePath(QStringLiteral("fonts.conf")));
        if (!configuration.isEmpty()) {
            // The file object ends with this block, which closes the file and writes out its
            // buffer before the loader is called.
            QFile file(folder.filePath(QStringLiteral("fonts.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(configuration), configuration.size());
        }
    }
    // Declared after the variable's name and the folder, so it is destroyed before them and
    // restores the environment while the name is still valid.
    const EnvironmentSetting setting(variable.constData(), value);
    QVERIFY(!shell::loadSystemFontConfiguration());
}

void TestSystemFonts::readsWhatFontconfigsOwnStartApplies()
{
    QVERIFY(m_standard);
    QVERIFY(shell::loadSystemFontConfiguration());
    FcConfig *current = FcConfigGetCurrent();

    const QList<ConfigurationFile> read = configurationFiles(current);
    const QStringList standardApplied = enabledNames(configurationFiles(m_standard.get()));
    // Guards the comparisons below, which two empty lists would also pass.
    QVERIFY(standardApplied.size() > 1);
    // Only what applies is read, and all of it.
    QCOMPARE(enabledNames(read).size(), read.size());
    QCOMPARE(enabledNames(read), standardApplied);

    QCOMPARE(strings(FcConfigGetFontDirs(current)), strings(FcConfigGetFontDirs(m_standard.get())));
    QCOMPARE(strings(FcConfigGetCacheDirs(current)), strings(FcConfigGetCacheDirs(m_standard.get())));
    const FcFontSet *fonts = FcConfigGetFonts(current, FcSetSystem);
    const FcFontSet *standardFonts = FcConfigGetFonts(m_standard.get(), FcSetSystem);
    QVERIFY(fonts && standardFonts);
    QVERIFY(standardFonts->nfont > 0);
    // Only the number of fonts is compared here; which font a request leads to is left to the next
    // test. Both sets belong to their configurations and are not freed.
    QCOMPARE(fonts->nfont, standardFonts->nfont);
}

void TestSystemFonts::matchesFontsAsFontconfigsOwnStart_data()
{
    QTest::addColumn<QByteArray>("request");

    // The fonts the screens, the printouts and the documents ask for, and the
    // generic names a desktop's own font comes through.
    for (const char *request : {"Verdana", "Verdana:bold", "Tahoma", "Arial", "Courier New:bold",
                                "Times New Roman:italic", "Symbol", "sans-serif", "serif", "monospace"})
        QTest::newRow(request) << QByteArray(request);
}

void TestSystemFonts::matchesFontsAsFontconfigsOwnStart()
{
    QFETCH(QByteArray, request);

    // Made current by the test before.
    const QString matched = matchedFace(nullptr, request.constData());
    // Without this check, two failed matches would count as equal, since matchedFace() returns an
    // empty string for both.
    QVERIFY(!matched.isEmpty());
    QCOMPARE(matched, matchedFace(m_standard.get(), request.constData()));
}

void TestSystemFonts::drawsTheLoginScreenUnchanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each picture comes from a process of its own, because the current font configuration is
    // shared by a whole process and this one has already started Qt. A timeout of 60 seconds or an
    // exit code other than 0 gives a null image, which the checks below reject before the two are
    // compared.
    const auto draw = [&folder](const QString &start) {
        const QString file = folder.filePath(start + QStringLiteral(".png"));
        QProcess drawing;
        drawing.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--draw-login"), start, file});
        if (!drawing.waitForFinished(60000) || drawing.exitCode() != 0)
            return QImage();
        return QImage(file);
    };

    const QImage program = draw(QStringLiteral("program"));
    const QImage plain = draw(QStringLiteral("plain"));
    QVERIFY(!program.isNull());
    QVERIFY(!plain.isNull());
    QVERIFY(program.width() >= 460);
    QCOMPARE(program, plain);
}

int main(int argc, char **argv)
{
    // This branch comes before QApplication is made, since drawLoginScreen() creates its own after
    // loading the fonts. The four arguments are the program, the switch, the kind of start and the
    // image file.
    if (argc == 4 && qstrcmp(argv[1], "--draw-login") == 0)
        return drawLoginScreen(argc, argv);
    QApplication application(argc, argv);
    TestSystemFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemfonts.moc"
