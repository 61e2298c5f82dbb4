#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

/// A one-page PDF of a race course: a looping route with its start, turn and finish, titled
/// `title`. Written object by object, with the cross-reference table a reader needs.
QByteArray courseMapPdf(const QString& title);

} // namespace demo
