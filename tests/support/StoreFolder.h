#pragma once
// A settings store in a temporary folder, with plain file access to look at what it wrote.

#include "store/SettingsStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class StoreFolder {
public:
    StoreFolder();

    varnok::SettingsStore Store() const { return varnok::SettingsStore(dir_.path()); }
    varnok::SettingsStore Store(varnok::FileSystem& fs) const {
        return varnok::SettingsStore(dir_.path(), fs);
    }
    QString Folder() const { return dir_.path(); }
    QString Path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    QString IniFile() const { return Path(QStringLiteral("Vk/Vk.ini")); }

    // Writes `bytes` as Vk/Vk.ini (or another file under the folder), making the folders.
    void WriteIni(const QByteArray& bytes) const { Write(QStringLiteral("Vk/Vk.ini"), bytes); }
    void Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    QByteArray ReadIni() const { return Read(QStringLiteral("Vk/Vk.ini")); }
    // The names in Vk/, hidden ones too: what a write left behind.
    QStringList Entries() const;

private:
    QTemporaryDir dir_;
};
