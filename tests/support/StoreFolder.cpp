/*
 * Paths here are relative to the store's temporary folder. Write makes the parent folders and
 * asserts the whole write. Read gives empty bytes for a missing file.
 */
#include "tests/support/StoreFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

StoreFolder::StoreFolder() {
    EXPECT_TRUE(dir_.isValid());
}

void StoreFolder::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing ASSERT returns from Write only; the test goes on.
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray StoreFolder::Read(const QString& relative) const {
    QFile file(Path(relative));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList StoreFolder::Entries() const {
    // Sorted by name.
    return QDir(Path(QStringLiteral("Vk")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
