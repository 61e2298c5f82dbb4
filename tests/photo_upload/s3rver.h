#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace store_tests {

/// The npm package s3rver, an object store that we did not write, on a free loopback port with
/// one empty bucket. Its key id and secret are both "S3RVER". It leaves "Date" out of its own
/// string to sign, so it is told to let well-formed signatures pass.
class S3rver {
public:
    static constexpr const char* keyId = "S3RVER";

    explicit S3rver(const QString& bucket)
    {
        const QString node = QStandardPaths::findExecutable("node");
        const QString script =
            QStringLiteral(RACEAPP_SOURCE_DIR) + "/node_modules/s3rver/bin/s3rver.js";
        if (node.isEmpty()) {
            problem = "node is not installed; scripts/setup installs it";
            return;
        }
        if (!QFile::exists(script)) {
            problem = "s3rver is not installed; scripts/setup installs it (npm ci)";
            return;
        }
        process.setProgram(node);
        process.setArguments({script, "-d", data.path(), "-a", "127.0.0.1", "-p", "0",
                              "--service-endpoint", "localhost", "--allow-mismatched-signatures",
                              "--configure-bucket", bucket, "--silent"});
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        // It says where it listens once it does.
        QByteArray said;
        while (process.waitForReadyRead(15'000)) {
            said += process.readAll();
            const auto at = said.indexOf("S3rver listening on 127.0.0.1:");
            if (at >= 0 && said.indexOf('\n', at) > at) {
                port = QString::fromLatin1(said.mid(at)).section(':', 1, 1).trimmed().toUShort();
                return;
            }
        }
        problem = "s3rver did not start: " + QString::fromUtf8(said);
    }

    ~S3rver()
    {
        process.kill();
        process.waitForFinished(5'000);
    }

    QTemporaryDir data;
    QProcess process;
    quint16 port = 0;
    QString problem;
};

} // namespace store_tests
