#pragma once
// The name of one control of a row, `base(index)` as in cmd_Call(2): the objectName by which the tests
// and the screen reader's paths find it.

#include <QString>

#include <concepts>

namespace varnok {

template <std::integral Index> QString ControlName(const char* base, Index index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

} // namespace varnok
