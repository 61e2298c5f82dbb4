#pragma once

#include <QString>

class QCoreApplication;

/// The command line of the app, and the developers' additions of the demo.
struct LaunchOptions {
    double scale = 0;
    QString dataDir;
    bool listScreens = false;
    QString screen;
    QString screenshot;

    /// Ends the process with usage on standard error and status 2 when the line is bad;
    /// `--help` and `--version` print and end with 0.
    static LaunchOptions parse(const QCoreApplication& application, bool developer);
};
