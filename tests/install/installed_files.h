#pragma once

#include <QDir>
#include <QList>
#include <QString>

// Every file an install puts in place: its path relative to the prefix, and the file it is a
// copy of (the program is the one built; an install may strip it).
struct InstalledFile {
    QString path;
    QString source;
};

inline const QString programPath = QStringLiteral("bin/varnolix");
inline const QString iconName = QStringLiteral("org.varnolix.Varnolix");
inline constexpr int pngIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

inline QList<InstalledFile> installedFiles() {
    const QString sources = QStringLiteral(VARNOLIX_SOURCE_TREE "/");
    const QString dist = sources + QStringLiteral("dist/");
    QList<InstalledFile> files = {
        {programPath, QStringLiteral(VARNOLIX_PROGRAM)},
        {"share/applications/" + iconName + ".desktop", dist + iconName + ".desktop"},
        {"share/metainfo/" + iconName + ".metainfo.xml", dist + iconName + ".metainfo.xml"},
        {"share/icons/hicolor/scalable/apps/" + iconName + ".svg",
         dist + "icons/scalable/apps/" + iconName + ".svg"},
        {QStringLiteral("share/doc/varnolix/LICENSE"), sources + "LICENSE"},
        {QStringLiteral("share/doc/varnolix/copyright"), dist + "copyright"},
    };
    for (int size : pngIconSizes) {
        const QString png = QStringLiteral("%1x%1/apps/").arg(size) + iconName + ".png";
        files.append({"share/icons/hicolor/" + png, dist + "icons/" + png});
    }
    // The licences of the fonts whose shapes the pictures and the icon carry, and of the window's
    // face, which the program carries.
    const QDir fontLicences(sources + "assets/licenses");
    for (const QString& licence : fontLicences.entryList(QDir::Files))
        files.append({"share/doc/varnolix/fonts/" + licence, fontLicences.filePath(licence)});
    return files;
}
