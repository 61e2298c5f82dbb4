#pragma once

#include "engine/lifetime.h"
#include "platform/http.h"
#include "shell/backend.h"
#include "standins/server.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace shell_tests {

/// A handler that keeps the reply it gets and counts its calls.
template <typename Record>
struct Catch {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<shell::Reply<Record>> reply = std::make_shared<shell::Reply<Record>>();

    shell::Backend::Handler<Record> handler() const
    {
        return [calls = calls, reply = reply](const shell::Reply<Record>& got) {
            ++*calls;
            *reply = got;
        };
    }
    bool arrived() const
    {
        return testing_support::waitFor([this] { return *calls > 0; });
    }
};

/// A backend pointed at a bare loopback server, which answers 404 unless told otherwise.
class BackendTest : public ::testing::Test {
protected:
    demo::Server server;
    platform::Http http;
    shell::Backend backend{http, (server.url() + "/marvo-server/").toUtf8()};
    engine::Lifetime owner;
};

} // namespace shell_tests
