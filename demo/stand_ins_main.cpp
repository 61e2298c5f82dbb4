// The stand-ins alone, for an app started apart from them: prints the settings that point at
// them and logs every request that they receive, one line each, until it is stopped.

#include "standins/stand_ins.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: raceapp-standins SETTINGS-FILE REQUEST-LOG\n");
        return 2;
    }
    demo::StandIns standIns(QDateTime::currentDateTime());
    QFile settings(QString::fromLocal8Bit(argv[1]));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (const auto& [name, value] : standIns.environment().asKeyValueRange())
        settings.write(name.toUtf8() + '=' + value.toUtf8() + '\n');
    settings.close();

    QFile log(QString::fromLocal8Bit(argv[2]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    std::map<demo::Server*, qsizetype> logged;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (demo::Server* server : {&standIns.backend(), &standIns.photos(), &standIns.store(),
                                     &standIns.facebook(), &standIns.twitter(), &standIns.web()}) {
            const auto requests = server->requests();
            for (qsizetype index = logged[server]; index < requests.size(); ++index)
                log.write(requests[index].method + ' ' + requests[index].target + '\n');
            logged[server] = requests.size();
        }
        log.flush();
    });
    poll.start(50);
    return QCoreApplication::exec();
}
