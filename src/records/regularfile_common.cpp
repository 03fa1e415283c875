// The parts of the folder's file calls that make no system call of their
// own, the same on every system.
#include "records/regularfile.h"

namespace regularfile {

QString freeNameBeside(const QString &path, const QString &suffix)
{
    QString name = path + suffix;
    for (int number = 2; whatIsAt(name) != Refusal::Missing && number < 10000; ++number)
        name = path + QStringLiteral("-%1").arg(number) + suffix;
    return name;
}

Rewrite rewrite(const QString &path, const std::function<bool(QIODevice &device)> &write)
{
    Replacement file(path);
    const auto outcome = [&] {
        return file.refusal() == Refusal::Link || file.refusal() == Refusal::NotRegular
            ? Rewrite::NameRefused
            : Rewrite::Failed;
    };
    if (!file.open())
        return outcome();
    if (!write(file.device())) {
        file.cancel();
        return Rewrite::Failed;
    }
    return file.commit() ? Rewrite::Done : outcome();
}

} // namespace regularfile
