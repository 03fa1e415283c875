// The parts of the folder's file calls that make no system call of their
// own, the same on every system.
#include "records/regularfile.h"

#include <cerrno>

namespace regularfile {

// The error numbers are the C library's on every system: the Windows calls'
// own errors are turned into them where they are met.
Refusal refusalOf(int error)
{
    switch (error) {
    case 0:
        return Refusal::None;
    case ENOENT:
        return Refusal::Missing;
    case ELOOP:
        return Refusal::Link;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return Refusal::NotRegular;
    case ENOSPC:
#ifdef EDQUOT // no quotas in the Windows C library
    case EDQUOT:
#endif
    case EFBIG:
        return Refusal::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Refusal::NoRights;
    case EBUSY: // a file another program holds open or locked against this use
        return Refusal::InUse;
    default:
        return Refusal::Other;
    }
}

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
