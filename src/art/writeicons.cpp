// Writes the program's icon files into a hicolor icon theme folder given as
// first argument: NxN/apps/tramavia.png for each size a desktop asks for, and
// scalable/apps/tramavia.svg; and, given a second argument, the Windows icon
// file there. A step of the build.
#include "art/programicon.h"
#include "records/regularfile.h"

#include <QBuffer>
#include <QDir>

#include <cstdio>

namespace {

// Each icon is written whole beside its name and put in its place, never
// through a link or a special file that stands at the name.
bool writeIconFile(const QString &path, const QByteArray &bytes)
{
    return regularfile::rewrite(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); })
        == regularfile::Rewrite::Done;
}

QByteArray pngOf(int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !programIconImage(size).save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

void appendLittleEndian(QByteArray &bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A Windows icon file whose images are PNG, as Windows Vista and later read
// them: the header, one directory entry per size, then the images.
bool writeWindowsIcon(const QString &path)
{
    const QList<int> sizes{16, 20, 24, 32, 40, 48, 64, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        images.append(pngOf(size));
        if (images.last().isEmpty())
            return false;
    }
    QByteArray icon;
    appendLittleEndian(icon, 0, 2);
    appendLittleEndian(icon, 1, 2); // an icon, not a cursor
    appendLittleEndian(icon, quint32(sizes.size()), 2);
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int side = sizes[i] >= 256 ? 0 : sizes[i]; // 0 stands for 256
        icon.append(char(side)).append(char(side)).append(char(0)).append(char(0));
        appendLittleEndian(icon, 1, 2);  // colour planes
        appendLittleEndian(icon, 32, 2); // bits per pixel
        appendLittleEndian(icon, quint32(images[i].size()), 4);
        appendLittleEndian(icon, offset, 4);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        icon += image;
    return writeIconFile(path, icon);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s ICON_THEME_FOLDER [WINDOWS_ICON_FILE]\n", argv[0]);
        return 2;
    }
    if (argc == 3 && !writeWindowsIcon(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write the Windows icon file\n");
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QByteArray png = pngOf(size);
        if (png.isEmpty() || !theme.mkpath(folder)
            || !writeIconFile(theme.filePath(folder + QStringLiteral("/tramavia.png")), png)) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    if (!theme.mkpath(QStringLiteral("scalable/apps"))
        || !writeIconFile(theme.filePath(QStringLiteral("scalable/apps/tramavia.svg")), programIconSvg())) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
