#include "ui/systemopener.h"

#include <QFileInfo>
#include <QSet>

namespace ui {

bool hasRunnableEnding(const QString &fileName)
{
    // Programs and installers, shortcuts and desktop entries, and the
    // scripts an interpreter on either system runs on a double click.
    static const QSet<QString> endings = {
        "exe", "com", "bat", "cmd", "msi", "msp", "mst", "scr", "pif", "cpl", "msc", "hta",
        "lnk", "url", "inf", "reg", "scf", "application", "appref-ms", "gadget", "appx", "msix",
        "vbs", "vbe", "js", "jse", "wsf", "wsh", "ps1", "psm1", "psd1",
        "desktop", "sh", "bash", "zsh", "csh", "tcsh", "ksh", "fish", "command", "run", "bin",
        "appimage", "flatpakref", "py", "pyw", "pyc", "pl", "pm", "rb", "php", "lua", "tcl",
        "jar", "jnlp", "class", "apk", "deb", "rpm",
    };
    return endings.contains(QFileInfo(fileName).suffix().toLower());
}

} // namespace ui
