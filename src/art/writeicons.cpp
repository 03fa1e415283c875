// Writes the program's icon files into a hicolor icon theme folder given as
// first argument: NxN/apps/tramavia.png for each size a desktop asks for, and
// scalable/apps/tramavia.svg; and, given a second argument, the Windows icon
// file there. A step of the build.
#include "art/programicon.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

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
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !programIconImage(size).save(&buffer, "PNG"))
            return false;
        images.append(png);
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
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size() && file.commit();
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
        if (!theme.mkpath(folder) || !programIconImage(size).save(theme.filePath(folder + QStringLiteral("/tramavia.png")))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    QSaveFile svg(theme.filePath(QStringLiteral("scalable/apps/tramavia.svg")));
    if (!theme.mkpath(QStringLiteral("scalable/apps")) || !svg.open(QIODevice::WriteOnly)
        || svg.write(programIconSvg()) < 0 || !svg.commit()) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
