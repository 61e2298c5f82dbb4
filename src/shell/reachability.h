#pragma once

#include "engine/lifetime.h"

#include <QString>

#include <functional>

namespace shell::helper {

/// Whether a page request found its page: status 200.
bool WebPageExists(int status);

/// Tries a connection to `host` (a host name, with a port after ":", 80 without) and tells
/// whether it opened, once, unless `owner` has ended; the attempt ends with `owner`.
void isNetworkReachable(const QString& host, engine::Lifetime& owner,
                        std::function<void(bool)> told);

} // namespace shell::helper
