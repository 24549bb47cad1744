#pragma once
// A configuration folder of a test's own, holding the game's preference files under Vk/ as the player's
// would, and the warnings the code under test writes while a test looks.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace varnok::testing {

struct PreferenceFolder {
    QTemporaryDir dir;
    // The folder as the code under test takes it.
    std::string Root() const { return QFile::encodeName(dir.path()).toStdString(); }
    QString Vk(const char* name) const { return dir.path() + QStringLiteral("/Vk/") + QLatin1String(name); }
    void Put(const char* name, const QByteArray& bytes) const {
        QDir().mkpath(dir.path() + QStringLiteral("/Vk"));
        QFile file(Vk(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // What the file holds, or "(none)" when there is none to read.
    QByteArray Get(const char* name) const {
        QFile file(Vk(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

// Every message written while it lives (one at a time), then Qt's own handler again.
class CaughtWarnings {
public:
    CaughtWarnings() {
        Caught().clear();
        old_ = qInstallMessageHandler(&CaughtWarnings::Catch);
    }
    ~CaughtWarnings() {
        qInstallMessageHandler(old_);
        Caught().clear();
    }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;
    const QStringList& all() const { return Caught(); }
    qsizetype size() const { return Caught().size(); }
    QString Joined() const { return Caught().join(QLatin1Char('\n')); }

private:
    static QStringList& Caught() {
        static QStringList caught;
        return caught;
    }
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message) { Caught() += message; }
    QtMessageHandler old_ = nullptr;
};

} // namespace varnok::testing
