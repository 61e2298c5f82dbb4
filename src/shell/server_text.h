#pragma once

#include "engine/style.h"

#include <QString>

namespace shell {

/// A text from the server, made fit for a fixed place of width `width` points in `font`: cut
/// short with an ellipsis when it is wider, and isolated (U+2068 ... U+2069) so that no
/// direction mark or override in it can turn the app's own text beside it. A closing isolate
/// mark of its own that opens nothing is dropped, for it would end the isolation early.
QString serverText(const QString& text, const engine::Font& font, double width);

} // namespace shell
