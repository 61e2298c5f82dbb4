#pragma once

#include "standins/reply.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace demo {

using HiddenFields = std::vector<std::pair<QString, QString>>;

/// A plain page of a stand-in's site: a title and paragraphs, escaped here, and raw HTML.
QString pageOf(const QString& title, const QStringList& paragraphs, const QString& html = {});
/// A form that posts `fields` to `action` with one button labelled `label`.
QString buttonForm(const QString& action, const HiddenFields& fields, const QString& label);
/// `fields` as a form sends them: each name and value percent-encoded, "name=value" joined by "&".
QByteArray formEncoded(const HiddenFields& fields);
/// The user's browser sent back to `address`, with `fields` after `separator` ("#" or "?").
Reply sendBack(const QString& address, char separator, const HiddenFields& fields);

} // namespace demo
