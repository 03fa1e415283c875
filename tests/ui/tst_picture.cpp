// The clickable pictures of the toolbars and the section tabs: the one with
// the focus, and only that one, shows the frame that says where the keyboard is.
#include "ui/picture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

const QColor frameColour(200, 0, 0);

// A picture button of one plain colour, so that any other colour on its
// border is the frame.
ui::PictureButton *plainButton(const QString &name, QWidget &window)
{
    auto *button = new ui::PictureButton(name, &window);
    QPixmap picture(40, 30);
    picture.fill(Qt::white);
    button->setPixmap(picture);
    button->setFixedSize(40, 30);
    window.layout()->addWidget(button);
    return button;
}

// Whether the button's left border, halfway down, shows the frame.
bool showsTheFrame(ui::PictureButton *button)
{
    const QImage image = button->grab().toImage();
    return image.pixelColor(1, image.height() / 2) == frameColour
        && image.pixelColor(image.width() - 2, image.height() / 2) == frameColour;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFocusedButtonShowsTheFrame_data();
    void onlyTheFocusedButtonShowsTheFrame();
};

void TestPicture::onlyTheFocusedButtonShowsTheFrame_data()
{
    QTest::addColumn<int>("focused"); // -1: the focus is elsewhere
    QTest::newRow("the first of three") << 0;
    QTest::newRow("the middle one") << 1;
    QTest::newRow("none of them") << -1;
}

void TestPicture::onlyTheFocusedButtonShowsTheFrame()
{
    QFETCH(int, focused);

    QWidget window;
    window.setLayout(new QHBoxLayout);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Highlight, frameColour);
    window.setPalette(palette);
    const QList<ui::PictureButton *> buttons = {plainButton(QStringLiteral("cmdPrimo"), window),
                                                plainButton(QStringLiteral("cmdSalva"), window),
                                                plainButton(QStringLiteral("cmdEsci"), window)};
    auto *elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    window.layout()->addWidget(elsewhere);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget *withFocus = focused >= 0 ? static_cast<QWidget *>(buttons[focused]) : elsewhere;
    withFocus->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(withFocus->hasFocus());

    for (int i = 0; i < buttons.size(); ++i)
        QVERIFY2(showsTheFrame(buttons[i]) == (i == focused), qPrintable(buttons[i]->objectName()));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
