/*
 * Registers the font files found in the given folders, then picks the families that the app's text
 * will use.
 */
#include "shell/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace shell {

Fonts Fonts::load(const QStringList& folders)
{
    Fonts fonts;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({"*.ttf", "*.otf"}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    }
    // Read after the registration, so a family loaded from `folders` counts as installed too.
    const QStringList families = QFontDatabase::families();
    if (families.contains("Avenir Next")) {
        fonts.medium = "Avenir Next";
        fonts.bold = "Avenir Next";
    }
    fonts.system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return fonts;
}

} // namespace shell
