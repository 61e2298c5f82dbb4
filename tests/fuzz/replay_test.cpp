// The inputs the fuzzers kept, replayed through every decoder of outside input: none may crash,
// hang or (under the sanitizers) touch memory it should not.

#include "decoders.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void replay(const QString& corpus, void (*decode)(const QByteArray&))
{
    int inputs = 0;
    QDirIterator files(QStringLiteral(RACEAPP_SOURCE_DIR "/fuzz/corpus/") + corpus, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        decode(file.readAll());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << corpus.toStdString();
}

TEST(FuzzCorpus, BackendRepliesDecode) { replay("backend_reply", fuzz::backendReply); }
TEST(FuzzCorpus, StoreListingsDecode) { replay("store_listing", fuzz::storeListing); }

} // namespace
