/*
 * Turns a staff card into a one-page report of positioned boxes, texts and a line. The RowSources
 * table drives it: rows() yields labels and item names, values() yields the matching texts, and
 * prepareStaffSheet pairs them by index and places them with the millimetre constants of the
 * header. Nothing is drawn here; the result is data for the report painter, and the card is left
 * untouched.
 */
#include "staff/screens/staffsheet.h"

#include "art/fontfamilies.h"
#include "records/texthelpers.h"

using namespace StaffField;

namespace staffsheet {

namespace {

const QColor lightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor gold(0xFF, 0xD7, 0x00);

const report::Font titleFont{QString(look::family::Arial), 9, false};
const report::Font rowFont{QString(look::family::Arial), 7, false};
const report::Font footerFont{QString(look::family::Arial), 8, false};

report::Item filledBox(const QString &name, const QRectF &rectMm, const QColor &fill)
{
    report::Item box;
    box.kind = report::Item::Box;
    box.name = name;
    box.rect = rectMm;
    box.fill = fill;
    return box;
}

report::Item framedBox(const QString &name, const QRectF &rectMm)
{
    report::Item box;
    box.kind = report::Item::Box;
    box.name = name;
    box.rect = rectMm;
    box.frame = Qt::black;
    return box;
}

// "txtCodFisc" -> "CodFisc": the part the row's frame and label are named by.
QString rowKey(const QString &valueName)
{
    // Drops exactly three characters, so a value name needs a three-letter prefix: "txtIstruttore"
    // gives "Istruttore", hence shpIstruttore and lblIstruttore.
    return valueName.mid(3);
}

} // namespace

const QList<Row> &rows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Row> table = [] {
        QList<Row> built;
        for (const RowSource &source : RowSources) {
            // A joined row can carry a name of its own; otherwise the item takes the name of its
            // first field's control.
            const QString name = source.valueName ? QString::fromLatin1(source.valueName)
                                                  : StaffRecord::controlName(source.field);
            // The labels hold accented letters and the euro sign, so they are decoded as UTF-8;
            // the plain names need Latin-1 at most.
            built.append({QString::fromUtf8(source.label), name});
        }
        return built;
    }();
    return table;
}

QStringList values(const StaffRecord &card)
{
    QStringList texts;
    for (const RowSource &source : RowSources) {
        QString text = Trim(card.value(source.field));
        // The blank is added even when a part is empty: a town without a province ends in a blank,
        // and two empty fields give a single blank.
        if (source.joined)
            text += QLatin1Char(' ') + Trim(card.value(*source.joined));
        texts.append(text);
    }
    return texts;
}

QString footerText(const QDateTime &printedAt)
{
    // HH is the 24-hour form, so five past three in the afternoon prints as 15:05:00.
    return QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date())
        + QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace staffsheet

report::PreparedReport prepareStaffSheet(const StaffRecord &card, const QDateTime &printedAt)
{
    using namespace staffsheet;
    report::PreparedPage page;

    // The bar goes into the list before its text, so that painting in list order keeps the fill
    // beneath the letters.
    page.items.append(filledBox(QStringLiteral("shpTitolo"), QRectF(1, 1, 188, 5.8), lightSteelBlue));
    page.items.append(report::textItem(QStringLiteral("txtTitolo"), QRectF(2, 2, 185.8, 4.2), Title,
                                       titleFont, Qt::AlignHCenter | Qt::AlignVCenter));

    // Both lists come from RowSources in the same order, so one index serves label and value; a
    // filter or sort in just one of them would print values under wrong labels.
    const QStringList texts = values(card);
    for (int row = 1; row <= RowCount; ++row) {
        const Row &layout = rows().at(row - 1);
        const QString key = rowKey(layout.valueName);
        // Row 5 starts at 7 + 5 × 4 = 27 mm; its frame ends at 31.6, leaving 0.4 mm before row 6
        // at 32.
        const double top = rowTopMm(row);
        page.items.append(framedBox(QStringLiteral("shp") + key, QRectF(1, top, 188, RowHeightMm)));
        // Word wrap is off: a value wider than its box is cut at the box's edge.
        page.items.append(report::textItem(QStringLiteral("lbl") + key,
                                           QRectF(LabelLeftMm, top + 0.5, LabelWidthMm, TextHeightMm),
                                           layout.label, rowFont, Qt::AlignLeft | Qt::AlignVCenter));
        page.items.append(report::textItem(layout.valueName,
                                           QRectF(ValueLeftMm, top + 0.5, ValueWidthMm, TextHeightMm),
                                           texts.at(row - 1), rowFont, Qt::AlignLeft | Qt::AlignVCenter));
    }

    report::Item separator;
    separator.kind = report::Item::Line;
    separator.name = QStringLiteral("linSeparatore");
    // The rectangle has no width: its corners serve as the line's end points. At x = 42 it runs
    // between the labels, which end at 39.8, and the values, which start at 44. With 41 rows it
    // goes from 7 down to 211.6 mm.
    separator.rect = QRectF(QPointF(42, rowTopMm(1)), QPointF(42, RowsBottomMm));
    page.items.append(separator);

    // For 41 rows the footer starts where row 43 would, at 217 mm, and moves down by itself when a
    // row is added.
    page.items.append(filledBox(QStringLiteral("shpCalce"), QRectF(1, FooterTopMm, 188, 5.8), gold));
    page.items.append(report::textItem(QStringLiteral("txtCalce"), QRectF(2, FooterTopMm + 1, 185.8, 4.2),
                                       footerText(printedAt), footerFont,
                                       Qt::AlignHCenter | Qt::AlignVCenter));

    return report::PreparedReport{Page, {page}};
}
