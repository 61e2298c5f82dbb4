/*
 * Turns the command line into LaunchOptions, ending the process if it cannot. The checks run in
 * order: parse errors, help and version, stray arguments, then the range of the scale, so a
 * request for help wins over a bad scale.
 */
#include "launch_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

LaunchOptions LaunchOptions::parse(const QCoreApplication& application, bool developer)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("The race series' app: events, results and photos.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scale("scale", "Makes the window exactly 320N x 480N pixels.", "N");
    const QCommandLineOption dataDir("data-dir",
                                     "Keeps documents/, temporary/ and caches/ under DIR.", "DIR");
    const QCommandLineOption listScreens("list-screens", "Lists the screen names, one a line.");
    const QCommandLineOption screen("screen", "Starts on the screen NAME.", "NAME");
    const QCommandLineOption screenshot(
        "screenshot", "Lets the screen settle, saves it to FILE and exits.", "FILE");
    parser.addOptions({scale, dataDir});
    // Left unregistered, these count as unknown options, so without the developer flag --screen
    // ends the process with status 2.
    if (developer)
        parser.addOptions({listScreens, screen, screenshot});
    // Unlike process(), parse() only reports failure and does not act on help or version, which is
    // why both are handled below.
    if (!parser.parse(application.arguments())) {
        fprintf(stderr, "%s: %s\n", qPrintable(application.applicationName()),
                qPrintable(parser.errorText()));
        ::exit(2);
    }
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "%s: unexpected argument %s\n", qPrintable(application.applicationName()),
                qPrintable(parser.positionalArguments().first()));
        ::exit(2);
    }
    LaunchOptions options;
    // Without the option the scale stays 0. A given 0 is refused, so 0 can only mean that none was
    // asked for.
    if (parser.isSet(scale)) {
        bool ok = false;
        options.scale = parser.value(scale).toDouble(&ok);
        if (!ok || options.scale <= 0 || options.scale > 8) {
            fprintf(stderr, "%s: --scale takes a number above 0 and at most 8\n",
                    qPrintable(application.applicationName()));
            ::exit(2);
        }
    }
    options.dataDir = parser.value(dataDir);
    // Qt warns when asked about an option that was never added, so the same condition guards the
    // reading.
    if (developer) {
        options.listScreens = parser.isSet(listScreens);
        options.screen = parser.value(screen);
        options.screenshot = parser.value(screenshot);
    }
    return options;
}
