/*
 * Reads the options, builds the app on its data folder, shows the window and runs the event loop;
 * if the build fails, it prints the reason and returns 2.
 */
#include "app.h"
#include "launch_options.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    // The web views' engine draws with OpenGL contexts shared with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // Name and version come before parsing, because the parser's messages use them.
    QApplication::setApplicationName("raceapp");
    QApplication::setApplicationVersion(RACEAPP_VERSION);
    const LaunchOptions options = LaunchOptions::parse(application, false);

    QString error;
    auto app = App::make({.dataDir = options.dataDir}, &error);
    if (!app) {
        fprintf(stderr, "raceapp: %s\n", qPrintable(error));
        return 2;
    }
    app->start();
    app->window(options.scale).show();
    return QApplication::exec();
}
