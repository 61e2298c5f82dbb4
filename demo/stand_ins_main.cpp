// The stand-ins alone, for an app started apart from them: prints the settings that point at
// them and logs every request that they receive, one line each, until it is stopped.

#include "standins/backend/operations.h"
#include "standins/stand_ins.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

/// "METHOD TARGET", then the sign-in token it carries and its body: text as it is, on the same
/// line, anything else as its size and digest, so that a script can compare it with a file.
QByteArray logLine(const demo::Request& request)
{
    QByteArray line = request.method + ' ' + request.target;
    if (request.hasHeader(demo::tokenHeader))
        line += QByteArray(" ") + demo::tokenHeader + ':' + request.header(demo::tokenHeader);
    const QByteArray& body = request.body;
    if (body.isEmpty())
        return line;
    const bool text = QString::fromUtf8(body).toUtf8() == body &&
                      std::ranges::all_of(body, [](unsigned char c) { return c >= ' '; });
    if (text)
        return line + ' ' + body;
    return line + " <" + QByteArray::number(body.size()) + " bytes, md5 " +
           QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex() + '>';
}

} // namespace

int main(int argc, char** argv)
{
    // The event-day site draws its pictures with fonts, which need a GUI application; the
    // stand-ins never show a window, so they need no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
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
                log.write(logLine(requests[index]) + '\n');
            logged[server] = requests.size();
        }
        log.flush();
    });
    poll.start(50);
    return QCoreApplication::exec();
}
