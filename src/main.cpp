#include "app.h"
#include "launch_options.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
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
