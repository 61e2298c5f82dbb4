/*
 * Checks once, when constructed, whether the file exists, and from then on answers from memory.
 */
#include "components/sign_in_marker.h"

#include "platform/files.h"

#include <QDebug>

namespace components {

// path_ is declared before set_, so it is already filled when fileExists() reads it.
SignInMarker::SignInMarker(QString path) : path_(std::move(path)), set_(platform::fileExists(path_))
{}

void SignInMarker::set()
{
    set_ = true;
    if (!platform::writeText(path_, content))
        qWarning() << "Cannot write the sign-in marker" << path_ << "; it lasts this run only";
}

} // namespace components
