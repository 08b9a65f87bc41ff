// Text from outside Brindle (file and source names, a setup's fields, the
// names the unit reports, paths typed by the user) made fit to show on one
// line of a terminal or a widget: every control character, and every line
// or paragraph separator, becomes "?", so such text can neither split a
// line nor send a terminal an escape sequence.
//
// Pure function: any thread may call it.
#pragma once

#include <QString>
#include <QStringView>

namespace brindle::core {

QString shownText(QStringView text);

} // namespace brindle::core
