#pragma once
// The start of the art's two build-time tools: each takes exactly one path on its command line.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace varnok::art {

// The one argument the tool was given (once its application is made); otherwise the usage line on
// standard error and nothing.
inline std::optional<QString> ToolArgument(const char* usage) {
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2)
        return args[1];
    QTextStream(stderr) << "usage: " << usage << "\n";
    return std::nullopt;
}

} // namespace varnok::art
