#include "ui/systemopener.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace ui {

bool hasRunnableEnding(const QString &fileName)
{
    // Programs and installers, shortcuts and desktop entries, and the
    // scripts an interpreter on either system runs on a double click.
    static const QSet<QString> endings = {
        u"exe"_s, u"com"_s, u"bat"_s, u"cmd"_s, u"msi"_s, u"msp"_s, u"mst"_s, u"scr"_s, u"pif"_s, u"cpl"_s, u"msc"_s, u"hta"_s,
        u"lnk"_s, u"url"_s, u"inf"_s, u"reg"_s, u"scf"_s, u"application"_s, u"appref-ms"_s, u"gadget"_s, u"appx"_s, u"msix"_s,
        u"vbs"_s, u"vbe"_s, u"js"_s, u"jse"_s, u"wsf"_s, u"wsh"_s, u"ps1"_s, u"psm1"_s, u"psd1"_s,
        u"desktop"_s, u"sh"_s, u"bash"_s, u"zsh"_s, u"csh"_s, u"tcsh"_s, u"ksh"_s, u"fish"_s, u"command"_s, u"run"_s, u"bin"_s,
        u"appimage"_s, u"flatpakref"_s, u"py"_s, u"pyw"_s, u"pyc"_s, u"pl"_s, u"pm"_s, u"rb"_s, u"php"_s, u"lua"_s, u"tcl"_s,
        u"jar"_s, u"jnlp"_s, u"class"_s, u"apk"_s, u"deb"_s, u"rpm"_s,
    };
    return endings.contains(QFileInfo(fileName).suffix().toLower());
}

} // namespace ui
