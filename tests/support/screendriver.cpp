#include "screendriver.h"

#include <QListView>
#include <QTableView>
#include <QTest>

void click(QWidget &screen, const QString &name)
{
    QTest::mouseClick(control(screen, name), Qt::LeftButton);
}

QListView *resultList(QWidget &screen)
{
    return control<QListView>(screen, QStringLiteral("lstRecords"));
}

QStringList resultLines(QWidget &screen)
{
    const QAbstractItemModel *model = resultList(screen)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    return lines;
}

void doubleClickResult(QWidget &screen, int row)
{
    QListView *list = resultList(screen);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect line = list->visualRect(index);
    const QPoint inside(line.left() + 20, line.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, inside);
}

QStringList firstWords(const QStringList &lines)
{
    QStringList words;
    for (const QString &line : lines)
        words << line.section(QLatin1Char(' '), 0, 0);
    return words;
}

QTableView *gridOf(QWidget &screen)
{
    return control<QTableView>(screen, QStringLiteral("grdRecords"));
}

QStringList rowOf(QTableView *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        cells << grid->model()->index(row, c).data().toString();
    return cells;
}
