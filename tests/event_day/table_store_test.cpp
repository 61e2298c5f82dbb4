/*
 * Checks the store that keeps tables as JSON files in the app's folders, by saving through it and
 * then reading either through it or straight from disk. Every test gets its own temporary root, so
 * files and the changed default folder do not carry over. Loading gives an optional value, empty
 * when there is no usable JSON, and saving reports success as a bool.
 */
#include "event_day/table_store.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using event_day::loadsave;
using Folder = loadsave::Folder;

class LoadsaveTest : public ::testing::Test {
protected:
    // Declared before the folders and the store, so the directory exists before they are built and
    // is removed only after they are gone.
    QTemporaryDir root;
    platform::Folders folders{root.path()};
    loadsave store{folders};

    QByteArray contentOf(const QString& path) const
    {
        // The marker text keeps a missing file apart from an empty one, which matters where an
        // empty text is saved and read back.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

TEST_F(LoadsaveTest, KeepsATableInTheDocumentsFolderAndGivesItBack)
{
    const QVariantMap result{
        {"bib", "0412"}, {"rankoverall", 12}, {"award", "311"}, {"event", QVariantMap{{"id", 2}}}};
    ASSERT_TRUE(store.saveTable(result, "bibdata.json"));
    // Numbers read from JSON need not have the C++ type they were saved with; QVariant compares
    // numeric types by value.
    EXPECT_EQ(store.loadTable("bibdata.json"), QVariant(result));
    EXPECT_TRUE(QFile::exists(folders.documents("bibdata.json")));
    EXPECT_FALSE(contentOf(folders.documents("bibdata.json")).endsWith('\n'));

    // A shorter table replaces the whole file.
    ASSERT_TRUE(store.saveTable(QVariantList{}, "bibdata.json"));
    // An empty list is still a table and is written as such; nothing of the longer earlier text
    // may remain behind it.
    EXPECT_EQ(contentOf(folders.documents("bibdata.json")), "[]");
}

TEST_F(LoadsaveTest, GivesNothingBackForAMissingFileOrOneThatHoldsNoJson)
{
    EXPECT_FALSE(store.loadTable("missing.json"));
    // Empty, not JSON at all, and cut off in the middle: saving raw text does not check it, so the
    // failure shows only on loading.
    for (const char* text : {"", "not json", "{\"bib\": "}) {
        ASSERT_TRUE(store.saveFile(text, "broken.json"));
        EXPECT_EQ(contentOf(folders.documents("broken.json")), text) << "written unchanged";
        EXPECT_FALSE(store.loadTable("broken.json")) << text;
    }
    ASSERT_TRUE(store.saveFile(R"({"bib": 7})", "written.json"));
    EXPECT_EQ(store.loadTable("written.json")->toMap().value("bib").toInt(), 7);
}

TEST_F(LoadsaveTest, ASaveThatFailsSaysSoAndLeavesTheEarlierFileWhole)
{
    ASSERT_TRUE(store.saveTable(QVariantMap{{"bib", "1"}}, "bibdata.json"));
    const QByteArray before = contentOf(folders.documents("bibdata.json"));

    EXPECT_FALSE(store.saveTable(QVariant(42), "bibdata.json")) << "a number is no table";
    EXPECT_FALSE(store.saveTable(QVariant(), "bibdata.json"));
    // A folder that cannot be written to: the old file must stay as it was.
    QFile::setPermissions(folders.folder(platform::Folders::Kind::Documents),
                          QFile::ReadOwner | QFile::ExeOwner);
    // Finds out whether the permissions really hold for this user before relying on them.
    const bool writable = QFile(folders.documents("probe")).open(QIODevice::WriteOnly);
    QFile::remove(folders.documents("probe"));
    if (!writable) { // Not so for the superuser, who writes anywhere.
        EXPECT_FALSE(store.saveTable(QVariantMap{{"bib", "2"}}, "bibdata.json"));
        EXPECT_FALSE(store.saveFile("{}", "bibdata.json"));
    }
    // Restored before the final checks, and so that the temporary directory can be cleaned up. The
    // checks above do not end the test, so this line is reached even when one of them fails.
    QFile::setPermissions(folders.folder(platform::Folders::Kind::Documents),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contentOf(folders.documents("bibdata.json")), before);
    // Listing the whole folder would also reveal a temporary file left by a failed save; the probe
    // was removed for this reason.
    EXPECT_EQ(QDir(folders.folder(platform::Folders::Kind::Documents)).entryList(QDir::Files),
              QStringList{"bibdata.json"})
        << "no half-written file is left behind";
}

TEST_F(LoadsaveTest, TheDefaultFolderCanBeChangedAndPutBack)
{
    ASSERT_TRUE(store.changeDefault(Folder::Temporary));
    ASSERT_TRUE(store.saveTable(QVariantMap{{"a", 1}}, "t.json"));
    EXPECT_TRUE(QFile::exists(folders.temporary("t.json")));
    EXPECT_TRUE(store.loadTable("t.json"));
    EXPECT_TRUE(store.loadTable("t.json", Folder::Temporary));
    // A folder named in the call is the only one searched; there is no fallback to the default.
    EXPECT_FALSE(store.loadTable("t.json", Folder::Documents));

    // Naming a folder overrides the default for this one call.
    ASSERT_TRUE(store.saveTable(QVariantMap{{"c", 1}}, "c.json", Folder::Caches));
    EXPECT_TRUE(QFile::exists(folders.caches("c.json")));

    // Without an argument the default moves away from Temporary, so the load that worked above
    // finds nothing, although t.json was not removed.
    ASSERT_TRUE(store.changeDefault());
    EXPECT_FALSE(store.loadTable("t.json"));
}

} // namespace
