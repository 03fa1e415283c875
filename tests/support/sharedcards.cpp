/*
 * Builds record cards whose fields all repeat one mark, tag and number, and recognises such cards
 * later. markOf() reads the mark from one field, builds the card anew from it and compares the two
 * whole, so one differing field is enough to refuse the card.
 */
#include "sharedcards.h"

#include <QStringList>

namespace {

// A text of exactly `length` characters that names the card.
QString filled(const QString &mark, int length)
{
    // Mark "A-7" and length 5 grow to "A-7.A-7." and are cut to "A-7.A".
    QString text;
    while (text.size() < length)
        text += mark + QLatin1Char('.');
    return text.left(length);
}

QString markText(const QString &tag, int number)
{
    return tag + QLatin1Char('-') + QString::number(number);
}

template <class Record, class Id>
Record markedCard(const QString &tag, int number)
{
    Record record;
    const QString mark = markText(tag, number);
    for (int id = 0; id < Record::FieldCount; ++id)
        record.setValue(Id(id), filled(mark, Record::maxLength(Id(id))));
    return record;
}

template <class Record>
std::optional<CardMark> markOfCard(const Record &record, const QString &firstField,
                                   Record (*build)(const QString &, int))
{
    // "A-7.A-7." yields the parts "A" and "7". A tag with a hyphen of its own would give three
    // parts and never be recognised.
    const QStringList parts = firstField.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('-'));
    if (parts.size() != 2)
        return std::nullopt;
    bool isNumber = false;
    const int number = parts[1].toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const CardMark mark{parts[0], number};
    if (record != build(mark.tag, mark.number))
        return std::nullopt;
    return mark;
}

} // namespace

StaffRecord markedStaffCard(const QString &tag, int number)
{
    return markedCard<StaffRecord, StaffField::Id>(tag, number);
}

ProjectRecord markedProjectCard(const QString &tag, int number)
{
    ProjectRecord record = markedCard<ProjectRecord, ProjectField::Id>(tag, number);
    // Even numbers are finished, so the flag too follows from the mark and is checked by the
    // rebuild in markOfCard().
    record.setFinished(number % 2 == 0);
    return record;
}

std::optional<CardMark> markOf(const StaffRecord &record)
{
    return markOfCard(record, record.value(StaffField::Cognome), &markedStaffCard);
}

std::optional<CardMark> markOf(const ProjectRecord &record)
{
    return markOfCard(record, record.value(ProjectField::Nome), &markedProjectCard);
}
