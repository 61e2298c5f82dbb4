#pragma once

#include <QString>

namespace components {

/// A file in the documents folder whose presence says that the user has signed in to a social
/// network on this device. A screen reads it once, when it loads, and from then on trusts what
/// it was told for the rest of the run.
class SignInMarker {
public:
    /// `path`: the marker's file; whether it exists is read now.
    explicit SignInMarker(QString path);

    bool isSet() const { return set_; }
    /// Sets it for the run and writes the file. A file that cannot be written keeps it set for
    /// this run only.
    void set();

    static constexpr const char* content = "My app state data";

private:
    QString path_;
    bool set_;
};

} // namespace components
