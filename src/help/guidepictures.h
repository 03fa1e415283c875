#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// The pictures of the printed guide, taken from the program's own screens:
// the program runs offscreen in a temporary folder with example cards, is
// used as a person would use it, and every window is drawn into an image at
// the step the guide describes. Needs a QApplication made on the offscreen
// platform with the screen settings of guidePictureScreenSettings().
class GuidePictures
{
public:
    // What a build machine lacks for the pictures (the Italian locale, the
    // fonts the screens name); empty when it has everything.
    static QStringList missingPrerequisites();
    // Writes the offscreen platform's settings for a 1280 × 800 screen into
    // `path`, false when it cannot.
    static bool writeScreenSettings(const QString &path);

    // Takes every picture; `failure` names the step that went wrong.
    bool take(QString *failure);

    QImage picture(const QString &id) const { return m_pictures.value(id); }
    QStringList ids() const { return m_order; }

private:
    void keep(const QString &id, QWidget *window);

    QHash<QString, QImage> m_pictures;
    QStringList m_order;
};
