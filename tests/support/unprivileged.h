#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

/// Takes away the power to write where the file system forbids it, even from root, on this
/// thread, for the object's lifetime.
class Unprivileged {
public:
    Unprivileged() : root_(::geteuid() == 0)
    {
        if (root_) {
            ::setfsgid(nobody);
            ::setfsuid(nobody);
        }
    }
    ~Unprivileged()
    {
        if (root_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    static constexpr unsigned nobody = 65534;
    bool root_;
};

} // namespace testing_support
