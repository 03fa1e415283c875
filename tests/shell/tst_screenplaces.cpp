// Where the controls of the screens laid out by hand from their first days
// sit at the screens' own size, 1016 × 713 (the client area of a maximised
// window on a 1024 × 768 desktop): every named control, in window
// coordinates, to the pixel. The tables were taken from the screens as they
// were placed then; a change of layout that moves a control by one pixel, or
// leaves a new control without a place here, shows as a failed row.
#include "everyscreen.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "ui/fieldediting.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QtTest>

#include <memory>
#include <span>

namespace {

struct Place {
    const char *name;
    QRect rect;
};

// The staff card: toolbar, the two sections with their separators, every
// field with its label, highlight and checking button, and the hint bar.
const Place staffCardPlaces[] = {
    {"imgSfondo", {0, 0, 1016, 713}},
    {"panScheda", {10, 10, 995, 692}},
    {"shpInfo", {10, 676, 995, 26}},
    {"panInfo", {18, 678, 979, 22}},
    {"panToolbar", {16, 14, 983, 60}},
    {"shpBarra1", {16, 14, 254, 60}},
    {"cmdNuovo", {20, 17, 60, 54}},
    {"cmdSalva", {82, 17, 60, 54}},
    {"cmdTrova", {144, 17, 60, 54}},
    {"cmdFile", {206, 17, 60, 54}},
    {"shpBarra2", {278, 14, 130, 60}},
    {"cmdAnteprima", {282, 17, 60, 54}},
    {"cmdStampa", {344, 17, 60, 54}},
    {"shpBarra3", {416, 14, 307, 60}},
    {"cmdPrimo", {420, 17, 60, 54}},
    {"cmdIndietro", {481, 17, 60, 54}},
    {"lblPosizione", {542, 16, 56, 56}},
    {"cmdAvanti", {600, 17, 60, 54}},
    {"cmdUltimo", {660, 17, 60, 54}},
    {"shpBarra4", {731, 14, 130, 60}},
    {"cmdEsporta", {735, 17, 60, 54}},
    {"cmdScaduti", {797, 17, 60, 54}},
    {"shpBarra5", {869, 14, 130, 60}},
    {"cmdGuida", {873, 17, 60, 54}},
    {"cmdEsci", {935, 17, 60, 54}},
    {"panAnagrafica", {16, 82, 652, 588}},
    {"shpRigo1", {24, 187, 636, 3}},
    {"shpRigo2", {24, 291, 636, 3}},
    {"shpRigo3", {24, 441, 636, 3}},
    {"shpRigo4", {24, 499, 636, 3}},
    {"lblCognome", {26, 92, 200, 15}},
    {"effCognome", {22, 105, 208, 30}},
    {"txtCognome", {26, 109, 200, 22}},
    {"lblNome", {234, 92, 200, 15}},
    {"effNome", {230, 105, 208, 30}},
    {"txtNome", {234, 109, 200, 22}},
    {"lblCodFisc", {442, 92, 176, 15}},
    {"effCodFisc", {438, 105, 184, 30}},
    {"txtCodFisc", {442, 109, 176, 22}},
    {"lblSesso", {626, 92, 36, 15}},
    {"effSesso", {622, 105, 40, 30}},
    {"txtSesso", {626, 109, 32, 22}},
    {"lblDataNasc", {26, 138, 110, 15}},
    {"effDataNasc", {22, 151, 118, 30}},
    {"txtDataNasc", {26, 155, 110, 22}},
    {"lblComuneNasc", {144, 138, 236, 15}},
    {"effComuneNasc", {140, 151, 244, 30}},
    {"txtComuneNasc", {144, 155, 236, 22}},
    {"lblProvNasc", {388, 138, 64, 15}},
    {"effProvNasc", {384, 151, 72, 30}},
    {"txtProvNasc", {388, 155, 64, 22}},
    {"lblIva", {460, 138, 198, 15}},
    {"effIva", {456, 151, 206, 30}},
    {"txtIva", {460, 155, 198, 22}},
    {"lblIndirizzo", {26, 196, 264, 15}},
    {"effIndirizzo", {22, 209, 272, 30}},
    {"txtIndirizzo", {26, 213, 264, 22}},
    {"lblCap", {298, 196, 64, 15}},
    {"effCap", {294, 209, 72, 30}},
    {"txtCap", {298, 213, 64, 22}},
    {"lblComuneRes", {370, 196, 216, 15}},
    {"effComuneRes", {366, 209, 224, 30}},
    {"txtComuneRes", {370, 213, 216, 22}},
    {"lblProvRes", {594, 196, 64, 15}},
    {"effProvRes", {590, 209, 72, 30}},
    {"txtProvRes", {594, 213, 64, 22}},
    {"lblStato", {26, 242, 170, 15}},
    {"effStato", {22, 255, 178, 30}},
    {"txtStato", {26, 259, 170, 22}},
    {"lblFamiliari", {204, 242, 454, 15}},
    {"effFamiliari", {200, 255, 462, 30}},
    {"txtFamiliari", {204, 259, 454, 22}},
    {"lblRecapito", {26, 300, 200, 15}},
    {"effRecapito", {22, 313, 208, 30}},
    {"txtRecapito", {26, 317, 200, 22}},
    {"lblTelCasa", {234, 300, 136, 15}},
    {"effTelCasa", {230, 313, 144, 30}},
    {"txtTelCasa", {234, 317, 136, 22}},
    {"lblTelCel", {378, 300, 136, 15}},
    {"effTelCel", {374, 313, 144, 30}},
    {"txtTelCel", {378, 317, 136, 22}},
    {"lblTelUff", {522, 300, 136, 15}},
    {"effTelUff", {518, 313, 144, 30}},
    {"txtTelUff", {522, 317, 136, 22}},
    {"lblFax", {26, 346, 136, 15}},
    {"effFax", {22, 359, 144, 30}},
    {"txtFax", {26, 363, 136, 22}},
    {"lblEmail", {170, 346, 240, 15}},
    {"effEmail", {166, 359, 248, 30}},
    {"txtEmail", {170, 363, 240, 22}},
    {"lblQualifiche", {418, 346, 240, 15}},
    {"effQualifiche", {414, 359, 248, 30}},
    {"txtQualifiche", {418, 363, 240, 22}},
    {"lblProfessione", {26, 392, 264, 15}},
    {"effProfessione", {22, 405, 272, 30}},
    {"txtProfessione", {26, 409, 264, 22}},
    {"lblIban", {298, 392, 360, 15}},
    {"effIban", {294, 405, 368, 30}},
    {"txtIban", {298, 409, 360, 22}},
    {"lblIntestatario", {26, 450, 200, 15}},
    {"effIntestatario", {22, 463, 208, 30}},
    {"txtIntestatario", {26, 467, 200, 22}},
    {"lblBanca", {234, 450, 150, 15}},
    {"effBanca", {230, 463, 158, 30}},
    {"txtBanca", {234, 467, 150, 22}},
    {"lblCarta", {392, 450, 172, 15}},
    {"effCarta", {388, 463, 180, 30}},
    {"txtCarta", {392, 467, 172, 22}},
    {"lblScadeCarta", {572, 450, 86, 15}},
    {"effScadeCarta", {568, 463, 94, 30}},
    {"txtScadeCarta", {572, 467, 86, 22}},
    {"lblProdotti", {26, 508, 632, 15}},
    {"effProdotti", {22, 521, 640, 30}},
    {"txtProdotti", {26, 525, 632, 22}},
    {"lblPagamento", {26, 554, 632, 15}},
    {"effPagamento", {22, 567, 640, 30}},
    {"txtPagamento", {26, 571, 632, 22}},
    {"lblNote", {26, 600, 632, 15}},
    {"effNote", {22, 613, 640, 30}},
    {"txtNote", {26, 617, 632, 22}},
    {"btnCodFisc", {596, 109, 22, 22}},
    {"btnIva", {636, 155, 22, 22}},
    {"btnEmail", {388, 363, 22, 22}},
    {"btnIban", {636, 409, 22, 22}},
    {"btnCarta", {542, 467, 22, 22}},
    {"panContratto", {674, 82, 325, 588}},
    {"shpRigo11", {682, 233, 309, 3}},
    {"shpRigo12", {682, 383, 309, 3}},
    {"lblTipoDoc", {684, 92, 306, 15}},
    {"effTipoDoc", {680, 105, 314, 30}},
    {"txtTipoDoc", {684, 109, 306, 22}},
    {"lblNumDoc", {684, 138, 149, 15}},
    {"effNumDoc", {680, 151, 157, 30}},
    {"txtNumDoc", {684, 155, 149, 22}},
    {"lblEnteRil", {841, 138, 149, 15}},
    {"effEnteRil", {837, 151, 157, 30}},
    {"txtEnteRil", {841, 155, 149, 22}},
    {"lblDataRil", {684, 184, 110, 15}},
    {"effDataRil", {680, 197, 118, 30}},
    {"txtDataRil", {684, 201, 110, 22}},
    {"lblDataSca", {841, 184, 110, 15}},
    {"effDataSca", {837, 197, 118, 30}},
    {"txtDataSca", {841, 201, 110, 22}},
    {"lblCodice", {684, 242, 306, 15}},
    {"effCodice", {680, 255, 314, 30}},
    {"txtCodice", {684, 259, 306, 22}},
    {"lblCategoria", {684, 288, 149, 15}},
    {"effCategoria", {680, 301, 157, 30}},
    {"txtCategoria", {684, 305, 149, 22}},
    {"lblZona", {841, 288, 149, 15}},
    {"effZona", {837, 301, 157, 30}},
    {"txtZona", {841, 305, 149, 22}},
    {"lblAcquisto", {684, 334, 306, 15}},
    {"effAcquisto", {680, 347, 314, 30}},
    {"txtAcquisto", {684, 351, 306, 22}},
    {"lblDecorrenza", {684, 392, 110, 15}},
    {"effDecorrenza", {680, 405, 118, 30}},
    {"txtDecorrenza", {684, 409, 110, 22}},
    {"lblScadenza", {841, 392, 110, 15}},
    {"effScadenza", {837, 405, 118, 30}},
    {"txtScadenza", {841, 409, 110, 22}},
    {"lblPreavviso", {684, 438, 107, 15}},
    {"effPreavviso", {680, 451, 68, 30}},
    {"txtPreavviso", {684, 455, 60, 22}},
    {"lblTotale", {841, 438, 149, 15}},
    {"effTotale", {837, 451, 157, 30}},
    {"txtTotale", {841, 455, 149, 22}},
    {"lblFrazionamento", {684, 484, 306, 15}},
    {"effFrazionamento", {680, 497, 314, 30}},
    {"txtFrazionamento", {684, 501, 306, 22}},
    {"lblRata", {684, 530, 149, 15}},
    {"effRata", {680, 543, 157, 30}},
    {"txtRata", {684, 547, 149, 22}},
};

// The start screen: the title, the three tiles and the corner pictures.
const Place startScreenPlaces[] = {
    {"panAvvio", {10, 10, 995, 692}},
    {"imgTitolo", {194, 34, 600, 60}},
    {"imgSottotitolo", {196, 96, 700, 30}},
    {"imgIcona", {98, 34, 80, 80}},
    {"imgAnagrafica", {70, 180, 250, 250}},
    {"btnAnagrafica", {70, 450, 250, 44}},
    {"infAnagrafica", {177, 510, 36, 36}},
    {"imgArchivio", {380, 180, 250, 250}},
    {"btnArchivio", {380, 450, 250, 44}},
    {"infArchivio", {487, 510, 36, 36}},
    {"imgRiepilogo", {690, 180, 250, 250}},
    {"btnRiepilogo", {690, 450, 250, 44}},
    {"infRiepilogo", {797, 510, 36, 36}},
    {"imgInfo", {34, 34, 44, 44}},
    {"imgGuida", {930, 34, 44, 44}},
    {"imgSito", {228, 630, 560, 40}},
    {"imgCopyright", {34, 628, 44, 44}},
    {"imgEsci", {936, 628, 44, 44}},
};

// The project card with its first section in front.
const Place projectCardPlaces[] = {
    {"shpSfondo", {0, 0, 1016, 713}},
    {"shpInfo", {10, 679, 996, 26}},
    {"panInfo", {18, 681, 980, 22}},
    {"panStrumenti", {10, 8, 996, 64}},
    {"cmdNuovo", {19, 13, 56, 54}},
    {"cmdDuplica", {79, 13, 56, 54}},
    {"cmdSalva", {139, 13, 56, 54}},
    {"cmdTrova", {217, 13, 56, 54}},
    {"cmdFile", {277, 13, 62, 54}},
    {"cmdStampa", {343, 13, 56, 54}},
    {"cmdPrimo", {421, 13, 56, 54}},
    {"cmdIndietro", {481, 13, 56, 54}},
    {"lblPosizione", {541, 13, 70, 54}},
    {"cmdAvanti", {615, 13, 56, 54}},
    {"cmdUltimo", {675, 13, 56, 54}},
    {"cmdEsporta", {753, 13, 56, 54}},
    {"cmdScaduti", {813, 13, 56, 54}},
    {"cmdGuida", {881, 13, 56, 54}},
    {"cmdEsci", {941, 13, 56, 54}},
    {"panTestata", {10, 80, 996, 107}},
    {"effNome", {160, 87, 445, 31}},
    {"txtNome", {164, 91, 437, 23}},
    {"effCodice", {160, 118, 445, 31}},
    {"txtCodice", {164, 122, 437, 23}},
    {"effAmbito", {160, 149, 445, 31}},
    {"txtAmbito", {164, 153, 437, 23}},
    {"effAnnotazioni", {696, 87, 299, 93}},
    {"txtAnnotazioni", {700, 91, 291, 85}},
    {"panSezioni", {10, 225, 996, 446}},
    {"panDescrizione", {11, 226, 994, 444}},
    {"effDescrizione", {164, 236, 829, 31}},
    {"txtDescrizione", {168, 240, 821, 23}},
    {"effDataInizio", {164, 268, 178, 31}},
    {"txtDataInizio", {168, 272, 170, 23}},
    {"effDataScade", {656, 268, 178, 31}},
    {"txtDataScade", {660, 272, 170, 23}},
    {"effCostoPrev", {164, 300, 178, 31}},
    {"txtCostoPrev", {168, 304, 170, 23}},
    {"effStato", {656, 300, 337, 31}},
    {"txtStato", {660, 304, 329, 23}},
    {"effResponsabile", {164, 333, 305, 31}},
    {"txtResponsabile", {168, 337, 297, 23}},
    {"impResponsabile", {471, 336, 26, 26}},
    {"effRecapito", {656, 333, 337, 31}},
    {"txtRecapito", {660, 337, 329, 23}},
    {"effObiettivi", {164, 367, 829, 31}},
    {"txtObiettivi", {168, 371, 821, 23}},
    {"effQuestioni", {164, 399, 829, 31}},
    {"txtQuestioni", {168, 403, 821, 23}},
    {"effFasi", {164, 431, 829, 200}},
    {"txtFasi", {168, 435, 821, 192}},
    {"chkTerminato", {168, 636, 139, 20}},
    {"btnDescrizione_B", {18, 195, 180, 30}},
    {"btnPartecipanti_A", {202, 195, 180, 30}},
    {"btnMateriali_A", {386, 195, 180, 30}},
    {"btnRegistro_A", {570, 195, 180, 30}},
    {"btnCosti_A", {754, 195, 180, 30}},
};
// The controls a user sees, with the highlight rectangles of the fields on
// view, which show only with the focus but have their place all the same.
bool hasAPlace(const QWidget *control, const QWidget *window)
{
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<const ui::HighlightRect *>(control))
        return control->parentWidget()->isVisibleTo(window);
    return control->isVisibleTo(window);
}

QRect placeInWindow(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

QString describe(const QString &name, const QRect &rect)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

using Places = std::span<const Place>;

} // namespace

Q_DECLARE_METATYPE(Places)

class TestScreenPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNamedControlKeepsItsPlace_data();
    void everyNamedControlKeepsItsPlace();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

void TestScreenPlaces::initTestCase()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    prepareApplication();
}

void TestScreenPlaces::cleanupTestCase()
{
    m_platform.reset();
    m_folder.reset();
}

void TestScreenPlaces::everyNamedControlKeepsItsPlace_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<Places>("places");
    QTest::newRow("staff card") << MakeScreen(makeScreen<TfrmIstruttori>) << Places(staffCardPlaces);
    QTest::newRow("start screen") << MakeScreen(makeScreen<TfrmAvvio>) << Places(startScreenPlaces);
    QTest::newRow("project card") << MakeScreen(makeScreen<TfrmReferti>) << Places(projectCardPlaces);
}

void TestScreenPlaces::everyNamedControlKeepsItsPlace()
{
    QFETCH(MakeScreen, make);
    QFETCH(Places, places);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    screen->setWindowState(Qt::WindowNoState);
    screen->resize(1016, 713);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(screen->size(), QSize(1016, 713));

    QStringList moved;
    QSet<QString> placed;
    for (const Place &place : places) {
        const QString name = QString::fromLatin1(place.name);
        placed << name;
        const QWidget *control = screen->findChild<QWidget *>(name);
        if (!control) {
            moved << name + QStringLiteral(" is missing");
            continue;
        }
        const QRect now = placeInWindow(control, screen.get());
        if (now != place.rect)
            moved << describe(name, now) + QStringLiteral(", was ") + describe(name, place.rect);
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("\n    "))));

    QStringList unplaced;
    for (const QWidget *control : screen->findChildren<QWidget *>()) {
        if (hasAPlace(control, screen.get()) && !placed.contains(control->objectName()))
            unplaced << describe(control->objectName(), placeInWindow(control, screen.get()));
    }
    QVERIFY2(unplaced.isEmpty(), qPrintable(unplaced.join(QStringLiteral("\n    "))));
}

QTEST_MAIN(TestScreenPlaces)
#include "tst_screenplaces.moc"
