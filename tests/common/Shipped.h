#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The shipped program folder the tests read: the source tree's share/, or
// the folder named by TASTWERK_SHARE_DIR (content being made elsewhere is
// checked so before it goes into the tree).
inline QString ShareFolder()
{
    const QString Env = qEnvironmentVariable("TASTWERK_SHARE_DIR");
    return Env.isEmpty() ? QStringLiteral(TASTWERK_SHARE) : Env;
}

inline QString MaterialsFolderOf(const QString &Share)
{
    return Share + QStringLiteral("/Lernmaterialien/");
}

// Whether the learning material in Folder is Kurzschrift, by the title in
// its Lernmaterial.ini.
inline bool IsKurzschrift(const QString &Folder)
{
    QFile F(Folder + QStringLiteral("/Lernmaterial.ini"));
    if (!F.open(QIODevice::ReadOnly))
        return false;
    const QStringList Lines = QString::fromUtf8(F.readAll()).split(u'\n');
    for (const QString &Line : Lines)
        if (Line.trimmed().startsWith(QStringLiteral("Titel=")))
            return Line.trimmed().mid(6).startsWith(QStringLiteral("Kurzschrift"));
    return false;
}

// The folders of the shipped learning materials that are Kurzschrift.
inline QStringList KurzschriftMaterials()
{
    QStringList Result;
    const QString Folder = MaterialsFolderOf(ShareFolder());
    for (const QString &M : QDir(Folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (IsKurzschrift(Folder + M))
            Result << M;
    return Result;
}
