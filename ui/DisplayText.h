#pragma once
// The game's texts are UTF-8 with CR LF line breaks; a label wants a QString with LF alone.

#include <QString>

#include <string>

namespace varnok {

inline QString DisplayText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace varnok
