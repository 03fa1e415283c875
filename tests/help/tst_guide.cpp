#include "everyscreen.h"
#include "help/guidemessages.h"
#include "help/helppages.h"
#include "pdftext.h"
#include "records/programfolder.h"
#include "screendriver.h"
#include "shell/screens/application.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"

#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The guide Guida.pdf that the build writes into the program folder, read back
// with poppler's tools as any PDF reader would: its chapters and tasks, a
// picture of every screen, every message the program can show, and contents
// whose entries link to the pages they name. It is also the file the help
// screens' link opens.
using namespace Qt::StringLiterals;

class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpScreenAndGuideSayTheSame_data();
    void helpScreenAndGuideSayTheSame();
    void contentsEntriesLinkToTheirPages_data();
    void contentsEntriesLinkToTheirPages();
    void everyScreenIsPictured_data();
    void everyScreenIsPictured();
    void everyMessageIsExplained_data();
    void everyMessageIsExplained();
    void everyMessageShownHasAnEntry();
    void restoringTellsOfTheFilesSetAside_data();
    void restoringTellsOfTheFilesSetAside();
    void aMachineWithoutWhatThePicturesNeedStopsTheBuild_data();
    void aMachineWithoutWhatThePicturesNeedStopsTheBuild();
    void theGuideIsNeverWrittenThroughALink();

private:
    struct ContentsEntry {
        QString text;
        int shownPage = 0;  // the number printed beside the entry
        int linkedPage = 0; // the page its link leads to
    };

    static QString guidePath() { return QStringLiteral(TRAMAVIA_PROGRAM_DIR "/Guida.pdf"); }
    static QString run(const QString &program, const QStringList &arguments);
    static QString decodeXml(QString text);
    // Each page's text without the foot, whitespace made single.
    static QString bodyOf(const QString &page);
    // Where the bracket left open before `from` closes.
    static qsizetype closingBracket(const QString &source, qsizetype from);
    // The arguments of the call whose list opens before `from`, each
    // simplified, split at the commas outside any bracket.
    static QStringList argumentsOf(const QString &source, qsizetype from);

    QStringList m_pages;           // pdftotext, one entry a page
    QString m_wholeText;           // every page's body, one line
    QString m_compactText;         // the same without any blank: a line may break after a slash
    QHash<int, int> m_picturesOn;  // 1-based page -> pictures on it
    QList<ContentsEntry> m_contents;
};

QString TestGuide::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString TestGuide::decodeXml(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    for (QRegularExpressionMatch m = numeric.match(text); m.hasMatch(); m = numeric.match(text))
        text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString TestGuide::bodyOf(const QString &page)
{
    QString text = page;
    text.remove(QRegularExpression(QStringLiteral("Tramavia - Guida all'utilizzo del software \\d+\\s*$")));
    return text.simplified();
}

qsizetype TestGuide::closingBracket(const QString &source, qsizetype from)
{
    int depth = 0;
    for (qsizetype at = from; at < source.size(); ++at) {
        const QChar c = source[at];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && depth-- == 0)
            return at;
    }
    return source.size();
}

QStringList TestGuide::argumentsOf(const QString &source, qsizetype from)
{
    const qsizetype end = closingBracket(source, from);
    QStringList arguments;
    qsizetype start = from;
    for (qsizetype at = from; at <= end; ++at) {
        if (at == end || (source[at] == u',' && closingBracket(source, at) == end)) {
            arguments << source.mid(start, at - start).simplified();
            start = at + 1;
        }
    }
    return arguments;
}

void TestGuide::initTestCase()
{
    for (const char *tool : {"pdftotext", "pdfimages", "pdftohtml"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 (poppler-utils) is needed to read the guide").arg(QLatin1String(tool))));
    }
    setProgramFolder(QStringLiteral(TRAMAVIA_PROGRAM_DIR));
    prepareApplication();

    m_pages = pdfText(guidePath()).split(QLatin1Char('\f'));
    if (!m_pages.isEmpty() && m_pages.last().trimmed().isEmpty())
        m_pages.removeLast();
    QVERIFY(m_pages.size() > 20);
    QStringList bodies;
    for (const QString &page : std::as_const(m_pages))
        bodies << bodyOf(page);
    m_wholeText = bodies.join(QLatin1Char(' '));
    m_compactText = QString(m_wholeText).remove(QLatin1Char(' '));

    // "page num type width height ...", two lines of heading first.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), guidePath()})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : images.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 4 && columns[2] == QLatin1String("image") && columns[3].toInt() >= 300)
            ++m_picturesOn[columns[0].toInt()];
    }

    // The contents are on the pages after the title page, up to the first
    // chapter; each entry's title and number are links to the same page.
    const QString xml = run(QStringLiteral("pdftohtml"),
                            {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                             QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("4"),
                             guidePath()});
    static const QRegularExpression link(QStringLiteral("<a href=\"[^\"#]*#(\\d+)\">(.*?)</a>"));
    for (const QRegularExpressionMatch &m : link.globalMatch(xml)) {
        const int target = m.captured(1).toInt();
        const QString text = decodeXml(m.captured(2)).trimmed();
        static const QRegularExpression number(QStringLiteral("^\\d+$"));
        if (number.match(text).hasMatch()) {
            if (!m_contents.isEmpty() && m_contents.last().shownPage == 0
                && m_contents.last().linkedPage == target)
                m_contents.last().shownPage = text.toInt();
        } else if (!m_contents.isEmpty() && m_contents.last().shownPage == 0
                   && m_contents.last().linkedPage == target) {
            m_contents.last().text += QLatin1Char(' ') + text; // a title drawn in two runs
        } else {
            m_contents.append({text, 0, target});
        }
    }
    QVERIFY(m_contents.size() > 30);
}

void TestGuide::cleanupTestCase()
{
    setProgramFolder(QString());
}

void TestGuide::helpScreenAndGuideSayTheSame_data()
{
    QTest::addColumn<HelpTopic>("topic");
    for (const HelpPage &page : helpPages())
        QTest::newRow(qPrintable(page.title)) << page.topic;
}

// The page a help button opens, as the user reads it on the help screen, is
// in the guide that the screen's link hands to the system, and sends the
// reader to that guide for the rest.
void TestGuide::helpScreenAndGuideSayTheSame()
{
    QFETCH(HelpTopic, topic);
    ui::ScriptedPlatform platform;
    QString title, body;
    platform.modalHandlers.enqueue([&](QDialog &screen) {
        title = control<QLabel>(screen, QStringLiteral("lblTitolo"))->text();
        body = control<QPlainTextEdit>(screen, QStringLiteral("txtGuida"))->toPlainText();
        click(screen, QStringLiteral("lnkWeb"));
        screen.accept();
    });
    ui::showHelpPage(topic);
    QCOMPARE(platform.modalScreens, QStringList{QStringLiteral("TfrmGuida")});
    QCOMPARE(platform.openedUrls.size(), 1);

    const QString guide = platform.openedUrls.first().toLocalFile();
    QCOMPARE(QFileInfo(guide).canonicalFilePath(), QFileInfo(guidePath()).canonicalFilePath());
    QVERIFY2(m_wholeText.contains(title), qPrintable(title));
    QVERIFY(body.contains(QStringLiteral("Guida.pdf")));
    const QStringList paragraphs = body.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), helpPage(topic).paragraphs.size());
    for (const QString &paragraph : paragraphs)
        QVERIFY2(m_wholeText.contains(paragraph.simplified()), qPrintable(paragraph));
}

void TestGuide::contentsEntriesLinkToTheirPages_data()
{
    QTest::addColumn<QString>("heading");
    for (const char *heading : {
             "1. Per cominciare", "1.2 Installare su Linux", "1.3 Installare su Windows",
             "1.4 La cartella portatile: chiavetta o cartella condivisa", "1.5 Il primo accesso e la password",
             "1.6 La schermata di avvio",
             "2. Anagrafica Lavoratori", "2.1 La scheda di un nuovo lavoratore", "2.2 Controllare gli identificativi",
             "2.3 Allegare file", "2.4 Trovare una scheda", "2.5 Contratti in scadenza",
             "2.6 Stampare ed esportare",
             "3. Archivio Progetti", "3.1 Scegliere l'anno", "3.2 Un nuovo progetto nelle sue cinque sezioni",
             "3.3 Duplicare un progetto", "3.4 La scheda in formato RTF", "3.5 Progetti scaduti e non terminati",
             "3.6 Trovare, allegare, esportare",
             "4. Riepilogo costi", "4.1 Il riepilogo di un periodo", "4.2 Cercare e stampare il riepilogo",
             "5. Lavorare con i colleghi su una cartella condivisa",
             "5.2 «L'archivio è in uso da parte di un altro utente»",
             "5.3 «Un altro utente ne ha salvato in archivio una versione diversa»",
             "6. Copie di sicurezza e ripristino", "6.1 Quali file copiare", "6.2 Ripristinare una copia",
             "7. I messaggi del programma", "8. Tutti i tasti", "9. Le pagine di aiuto delle finestre"})
        QTest::newRow(heading) << QString::fromUtf8(heading);
}

// Each task's section is in the contents, as a link to the page it starts on,
// which is also the number printed beside it.
void TestGuide::contentsEntriesLinkToTheirPages()
{
    QFETCH(QString, heading);
    const auto entry = std::find_if(m_contents.cbegin(), m_contents.cend(),
                                    [&](const ContentsEntry &e) { return e.text == heading; });
    QVERIFY2(entry != m_contents.cend(), "not in the contents");
    QCOMPARE(entry->shownPage, entry->linkedPage);
    QVERIFY(entry->linkedPage > 2 && entry->linkedPage <= m_pages.size());
    const QStringList lines = m_pages[entry->linkedPage - 1].split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(heading), qPrintable(m_pages[entry->linkedPage - 1].left(300)));
    // A chapter opens its page.
    if (heading.section(QLatin1Char(' '), 0, 0).endsWith(QLatin1Char('.')))
        QCOMPARE(lines.first(), heading);
}

void TestGuide::everyScreenIsPictured_data()
{
    // The caption under each screen's picture.
    const QHash<QString, QString> captions = {
        {u"TfrmPassword"_s, u"La schermata di accesso «Tramavia - Accesso»."_s},
        {u"TfrmAvvio"_s, u"La schermata di avvio «Tramavia»."_s},
        {u"TfrmCambiaPassword"_s, u"La finestra «Modifica Password»."_s},
        {u"TfrmGuida"_s, u"La pagina di aiuto «Guida all'utilizzo del software»."_s},
        {u"TfrmInfo"_s, u"La finestra «Informazioni su Tramavia»."_s},
        {u"TfrmSplash"_s, u"La finestra dei riconoscimenti «Tramavia - Pianificazione di progetti, costi e personale»."_s},
        {u"TfrmIstruttori"_s, u"Una scheda compilata nella finestra «Tramavia - Anagrafica Lavoratori»."_s},
        {u"TfrmPartitaIva"_s, u"La finestra «Controllo partita IVA»."_s},
        {u"TfrmCodFisc"_s, u"La finestra «Controllo codice fiscale»."_s},
        {u"TfrmCarta"_s, u"La finestra «Controllo carta di credito»."_s},
        {u"TfrmIban"_s, u"La finestra «Controllo IBAN»."_s},
        {u"TfrmAllegaCartella"_s, u"La finestra «Allega file»."_s},
        {u"TfrmTrovaIstruttori"_s, u"Le schede trovate, finestra «Trova lavoratori in archivio»."_s},
        {u"TfrmDaRinnovare"_s, u"La finestra «Riepilogo contratti in scadenza o scaduti»."_s},
        {u"TfrmExpIstruttori"_s, u"La finestra «Esporta archivio lavoratori in Microsoft Excel»."_s},
        {u"TfrmStampaIstruttore"_s, u"La finestra «Stampa scheda»."_s},
        {u"TfrmAnteprimaIstruttore"_s, u"La finestra «Anteprima di stampa»."_s},
        {u"TfrmMenuReferti"_s, u"La scelta dell'anno, finestra «Tramavia - Archivio progetti»."_s},
        {u"TfrmReferti"_s, u"La scheda di un nuovo progetto, finestra «Tramavia - Archivio progetti»."_s},
        {u"TfrmCalendario"_s, u"Il calendario, finestra «Importazione data»."_s},
        {u"TfrmExpReferti"_s, u"La finestra «Esporta archivio progetti in Microsoft Excel»."_s},
        {u"TfrmProgettiScaduti"_s, u"La finestra «Riepilogo progetti scaduti non ultimati»."_s},
        {u"TfrmTrovaProgetti"_s, u"I progetti trovati, finestra «Trova progetti in archivio»."_s},
        {u"TfrmCreaRTF"_s, u"La finestra «Esporta scheda in RTF»."_s},
        {u"TfrmMenuRiepilogoPagamenti"_s, u"La selezione, finestra «Tramavia - Riepilogo costi»."_s},
        {u"TfrmRiepPagamenti"_s, u"Il riepilogo, finestra «Tramavia - Visualizzazione riepilogo costi»."_s},
    };
    QTest::addColumn<QString>("caption");
    for (const ProgramScreen &screen : everyScreen()) {
        QVERIFY2(captions.contains(QString::fromLatin1(screen.name)),
                 qPrintable(QStringLiteral("no picture caption written here for %1").arg(QLatin1String(screen.name))));
        QTest::newRow(screen.name) << captions.value(QString::fromLatin1(screen.name));
    }
}

// Every screen of the program is pictured: its caption is on a page that
// holds a picture the size of a window.
void TestGuide::everyScreenIsPictured()
{
    QFETCH(QString, caption);
    static const QRegularExpression figure(QStringLiteral("^Figura \\d+\\. "));
    for (int page = 1; page <= m_pages.size(); ++page) {
        for (QString line : m_pages[page - 1].split(QLatin1Char('\n'))) {
            if (!figure.match(line).hasMatch())
                continue;
            // A caption may wrap: the next line carries on.
            const qsizetype at = m_pages[page - 1].indexOf(line);
            line = m_pages[page - 1].mid(at, line.size() + 120).simplified();
            if (line.contains(caption)) {
                QVERIFY2(m_picturesOn.value(page) > 0, qPrintable(QStringLiteral("page %1").arg(page)));
                return;
            }
        }
    }
    QFAIL("no figure has this caption");
}

void TestGuide::everyMessageIsExplained_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("action");
    for (const GuideMessage &message : guideMessages())
        QTest::newRow(qPrintable(message.text.simplified().left(90)))
            << message.text << message.cause << message.action;
}

// Every message in the table is in the guide with its cause and what to do.
void TestGuide::everyMessageIsExplained()
{
    QFETCH(QString, text);
    QFETCH(QString, cause);
    QFETCH(QString, action);
    QVERIFY(!text.isEmpty());
    QVERIFY(!cause.isEmpty() && !action.isEmpty());
    const QString shown = text.simplified() + QStringLiteral(" Causa: ") + cause.simplified()
        + QStringLiteral(" Cosa fare: ") + action.simplified();
    QVERIFY2(m_compactText.contains(QString(shown).remove(QRegularExpression(QStringLiteral("\\s")))),
             qPrintable(text));
}

// The messages shown anywhere in the program are those of the guide's table:
// every box names a text the table explains (or hands on one that a rule
// made, which the table takes from the same rule), and every warning text the
// program writes is part of a message of the table. A message added without
// an entry fails here, with the place to look at.
void TestGuide::everyMessageShownHasAnEntry()
{
    const QString sourceDir = QStringLiteral(TRAMAVIA_SOURCE_DIR "/src");
    QFile table(sourceDir + QStringLiteral("/help/guidemessages.cpp"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QString tableSource = QString::fromUtf8(table.readAll());
    QStringList tableTexts;
    for (const GuideMessage &message : guideMessages())
        tableTexts << message.text.simplified();

    // What a screen shows that a rule made, by the file that shows it: the
    // rules the table runs too (a rule of a new kind, or one relayed from a
    // new place, is unexplained until the table says what it makes).
    const QStringList archiveNotices = {u"journalSetAsideMessage"_s, u"oldJournalSetAsideMessage"_s,
                                        u"damagedEndMessage"_s};
    const QStringList cardBoxes = {u"cardInsertedMessage"_s, u"archiveCauseMessage"_s};
    const QHash<QString, QStringList> relayed = {
        {u"istruttori.cpp: *verdict"_s, {u"checkStaffCardForSave"_s}},
        {u"referti.cpp: *verdict"_s, {u"checkProjectCardForSave"_s}},
        {u"menuriepilogopagamenti.cpp: failure"_s, {u"validateSelection"_s}},
        {u"checkscreen.cpp: verdict.message"_s,
         {u"codiceFiscaleVerdict"_s, u"partitaIvaVerdict"_s, u"cardNumberVerdict"_s, u"ibanVerdict"_s}},
        {u"istruttori.cpp: *problem"_s, {u"fieldStorageProblem"_s}},
        {u"referti.cpp: *problem"_s, {u"fieldStorageProblem"_s}},
        {u"allegacartella.cpp: *problem"_s, {u"attachmentPathProblem"_s}},
        {u"istruttori.cpp: outcome.box->text"_s, cardBoxes},
        {u"referti.cpp: outcome.box->text"_s, cardBoxes},
        {u"istruttori.cpp: notice"_s, archiveNotices},
        {u"referti.cpp: notice"_s, archiveNotices},
        {u"searchscreen.cpp: notice"_s, archiveNotices},
        {u"resultlistdialog.cpp: notice"_s, archiveNotices},
        {u"exportscreen.cpp: notice"_s, archiveNotices},
    };
    static const QRegularExpression call(QStringLiteral(
        "\\bui::(message|warning|information|error|question|questionDefaultNo|questionWithCancel|show)\\("));
    static const QRegularExpression name(QStringLiteral("\\b([A-Za-z_]\\w*::)?([A-Za-z_]\\w*)"));
    static const QRegularExpression literal(
        QStringLiteral("QStringLiteral\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression lineComment(QStringLiteral("(^|\\s)//[^\\n]*"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));

    QStringList unexplained;
    QDirIterator files(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QStringLiteral("/src/help/")) || path.endsWith(QStringLiteral("/ui/platform.h")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        const QString code = QString(source).remove(lineComment);
        const QString where = QFileInfo(path).fileName();

        for (const QRegularExpressionMatch &m : call.globalMatch(code)) {
            const QStringList arguments = argumentsOf(code, m.capturedEnd());
            // A box of a kind shows its second argument; a rule's verdict
            // shows itself on the screen named next.
            QString argument = arguments.value(0);
            if (m.captured(1) == QLatin1String("show") && argument.contains(QStringLiteral("kind"), Qt::CaseInsensitive))
                argument = arguments.value(1);
            if (argument.contains(QLatin1Char('"'))) {
                unexplained << where + QStringLiteral(": a text written in the call: ") + argument;
                continue;
            }
            if (const auto rules = relayed.constFind(where + QStringLiteral(": ") + argument);
                rules != relayed.cend()) {
                for (const QString &rule : *rules) {
                    if (!tableSource.contains(rule))
                        unexplained << where + QStringLiteral(": ") + argument + QStringLiteral(", made by ") + rule;
                }
                continue;
            }
            bool named = false;
            for (qsizetype at = 0;;) {
                const QRegularExpressionMatch n = name.match(argument, at);
                if (!n.hasMatch())
                    break;
                at = n.capturedEnd();
                const QString word = n.captured(2);
                const bool isText = !n.captured(1).isEmpty() || word.front().isUpper()
                    || word.endsWith(QStringLiteral("Message")) || word.endsWith(QStringLiteral("Question"));
                if (!isText)
                    continue;
                named = true;
                if (!tableSource.contains(n.captured(0)))
                    unexplained << where + QStringLiteral(": ") + n.captured(0);
                // What a text's function is given are values, not texts.
                if (at < argument.size() && argument[at] == QLatin1Char('('))
                    at = closingBracket(argument, at + 1) + 1;
            }
            if (!named)
                unexplained << where + QStringLiteral(": ") + argument;
        }

        for (const QRegularExpressionMatch &m : literal.globalMatch(source)) {
            QString text;
            for (const QRegularExpressionMatch &p : piece.globalMatch(m.captured(1)))
                text += p.captured(1);
            text.replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                .replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\'"), QStringLiteral("'"));
            static const QRegularExpression unicode(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
            for (QRegularExpressionMatch u = unicode.match(text); u.hasMatch(); u = unicode.match(text))
                text.replace(u.capturedStart(), u.capturedLength(), QChar(u.captured(1).toUShort(nullptr, 16)));
            text = text.simplified();
            if (!text.startsWith(QStringLiteral("Attenzione:")))
                continue;
            // The table shows the text with example values in its places.
            QStringList pieces;
            for (const QString &part : text.split(placeholder))
                pieces << QRegularExpression::escape(part);
            const QRegularExpression shown(pieces.join(QStringLiteral(".+?")));
            const bool inTable = std::any_of(tableTexts.cbegin(), tableTexts.cend(),
                                             [&](const QString &t) { return shown.match(t).hasMatch(); });
            if (!inTable)
                unexplained << where + QStringLiteral(": ") + text;
        }
    }
    // One line each: QTest cuts a long failure text short.
    for (const QString &message : std::as_const(unexplained))
        qInfo().noquote() << "without an entry in src/help/guidemessages.cpp:" << message;
    QVERIFY2(unexplained.isEmpty(),
             qPrintable(QStringLiteral("%1 messages without an entry in src/help/guidemessages.cpp (listed above)")
                            .arg(unexplained.size())));
}

void TestGuide::restoringTellsOfTheFilesSetAside_data()
{
    QTest::addColumn<QString>("said");
    QTest::newRow("a journal not of the archive")
        << u"non lo applica: lo mette da parte con il nome dell'archivio seguito da «-journal-non-applicato»"_s;
    QTest::newRow("a damaged end")
        << u"ne conserva i byte in un file con il nome dell'archivio seguito da «-fine-danneggiata»"_s;
}

// The chapter on restoring a backup says where the program puts what it
// finds beside a restored archive and does not apply.
void TestGuide::restoringTellsOfTheFilesSetAside()
{
    QFETCH(QString, said);
    // The section's heading, after its entry in the contents, up to the next chapter.
    const qsizetype from = m_wholeText.lastIndexOf(QStringLiteral("6.2 Ripristinare una copia"));
    const qsizetype to = m_wholeText.indexOf(QStringLiteral("7. I messaggi del programma"), from);
    QVERIFY(from >= 0 && to > from);
    // A line may break at a blank or after a hyphen, which the reader drops.
    static const QRegularExpression breaks(QStringLiteral("[ -]"));
    const QString section = m_wholeText.mid(from, to - from).remove(breaks);
    QVERIFY2(section.contains(QString(said).remove(breaks)), qPrintable(said));
}

void TestGuide::aMachineWithoutWhatThePicturesNeedStopsTheBuild_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("no Italian locale") << "LOCPATH" << "/nonexistent" << "it_IT.UTF-8";
    QTest::newRow("no fonts") << "FONTCONFIG_FILE" << "fonts.conf" << "fonts-liberation2";
}

// The guide is not written without its pictures: the build step says what
// the machine lacks and fails.
void TestGuide::aMachineWithoutWhatThePicturesNeedStopsTheBuild()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("Guida.pdf"));
    // A font configuration that finds no font at all.
    QFile fonts(folder.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(fonts.open(QIODevice::WriteOnly));
    fonts.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + folder.filePath(QStringLiteral("none")).toUtf8()
                + "</dir><cachedir>" + folder.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir></fontconfig>\n");
    fonts.close();
    if (value == QLatin1String("fonts.conf"))
        value = fonts.fileName();
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(TRAMAVIA_WRITEGUIDE), {output});
    QVERIFY(writer.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(writer.readAllStandardError());
    QCOMPARE(writer.exitCode(), 1);
    QVERIFY2(error.contains(QStringLiteral("the pictures of the guide need")), qPrintable(error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY(!QFileInfo::exists(output));
}

// A link at the guide's name, to a file of the user: the guide is not
// written, the file keeps its bytes and the link stays where it was.
void TestGuide::theGuideIsNeverWrittenThroughALink()
{
    QTemporaryDir folder;
    const QString victim = folder.filePath(QStringLiteral("lettera.txt"));
    const QString output = folder.filePath(QStringLiteral("Guida.pdf"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Cara Anna,\n");
    file.close();
    QVERIFY(QFile::link(victim, output));

    QProcess writer;
    writer.start(QStringLiteral(TRAMAVIA_WRITEGUIDE), {output});
    QVERIFY(writer.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(writer.readAllStandardError());
    QCOMPARE(writer.exitCode(), 1);
    QVERIFY2(error.contains(QStringLiteral("a link or a special file stands at that name")), qPrintable(error));
    QVERIFY(QFileInfo(output).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Cara Anna,\n"));
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
