/*
 * Checks folder creation and whole-file reads and writes against the real file system, with every
 * test working inside its own QTemporaryDir. The folder tests build a Folders object over a fresh
 * root, an existing one, a linked one and the standard locations, then read the modes back through
 * modeOf. The file tests go through the free functions and look at the return value as well as at
 * what is on disk afterwards. Links, modes and environment variables are laid down before the
 * Folders object is made, since its root exists once the constructor returns.
 */
#include "environment.h"
#include "platform/files.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Mode 0700. A folder needs the execute bit as well, or its owner could not reach anything inside
// it.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Callers compare the result with ==, so one extra group or other bit fails as surely as a missing
// one. A path that does not exist yields no bits and so cannot equal ownerOnly.
QFile::Permissions modeOf(const QString& path)
{
    // Qt adds the "user" bits, which mirror the owner's for the owner; compare the rest.
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

TEST(Folders, MakesThreePrivateFoldersUnderTheRoot)
{
    QTemporaryDir base;
    const QString root = base.path() + "/data";
    const Folders folders(root);
    EXPECT_EQ(modeOf(root), ownerOnly);
    for (auto kind : {Folders::Kind::Documents, Folders::Kind::Temporary, Folders::Kind::Caches})
        EXPECT_EQ(modeOf(folders.folder(kind)), ownerOnly);
    EXPECT_EQ(folders.documents("a.json"), root + "/documents/a.json");
    EXPECT_EQ(folders.temporary("b.jpg"), root + "/temporary/b.jpg");
    EXPECT_EQ(folders.caches("c.png"), root + "/caches/c.png");
}

TEST(Folders, AFolderThatIsThereAlreadyKeepsItsMode)
{
    QTemporaryDir base;
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QString existing = base.path() + "/existing";
    const QString target = base.path() + "/target";
    for (const QString& folder : {existing, target}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        // mkdir is subject to the umask: under 022 the folder would start as 0755. Setting the
        // mode afterwards makes it exactly 0777.
        ASSERT_TRUE(QFile::setPermissions(folder, shared));
    }
    const QString link = base.path() + "/link";
    ASSERT_TRUE(QFile::link(target, link));

    for (const QString& root : {existing, link}) {
        SCOPED_TRACE(root.toStdString());
        const Folders folders(root);
        EXPECT_EQ(modeOf(root), shared);
        // What it made inside is its own.
        for (auto kind :
             {Folders::Kind::Documents, Folders::Kind::Temporary, Folders::Kind::Caches})
            EXPECT_EQ(modeOf(folders.folder(kind)), ownerOnly);
    }
    // Asked by the target's own path, so the check does not hang on how a link's mode is read.
    EXPECT_EQ(modeOf(target), shared);
}

TEST(Folders, StandardTemporaryFolderIsNeverALinkLaidByAnother)
{
    QTemporaryDir base;
    // These three come before standard(), so that the folders it picks lie under base, as the
    // prefix checks below expect.
    const testing_support::Setting tmp("TMPDIR", (base.path() + "/tmp").toUtf8());
    const testing_support::Setting data("XDG_DATA_HOME", (base.path() + "/data").toUtf8());
    const testing_support::Setting cache("XDG_CACHE_HOME", (base.path() + "/cache").toUtf8());
    ASSERT_TRUE(QDir().mkpath(base.path() + "/tmp"));
    ASSERT_TRUE(QDir().mkpath(base.path() + "/elsewhere"));
    ASSERT_TRUE(QFile::link(base.path() + "/elsewhere", base.path() + "/tmp/raceapp"));

    const Folders folders = Folders::standard();
    const QString temporary = folders.folder(Folders::Kind::Temporary);
    // A prefix, not the whole path: the link holds the plain name, so a longer one such as
    // raceapp-1 has to pass too.
    EXPECT_TRUE(temporary.startsWith(base.path() + "/tmp/raceapp")) << temporary.toStdString();
    EXPECT_FALSE(QFileInfo(temporary).isSymLink());
    EXPECT_EQ(modeOf(temporary), ownerOnly);
    EXPECT_TRUE(writeText(folders.temporary("upload.jpg"), "photo"));
    // Together with the successful write above, this shows that the file did not travel through
    // the link.
    EXPECT_TRUE(QDir(base.path() + "/elsewhere").isEmpty());
    for (auto kind : {Folders::Kind::Documents, Folders::Kind::Caches}) {
        EXPECT_TRUE(folders.folder(kind).startsWith(base.path()))
            << folders.folder(kind).toStdString();
        EXPECT_EQ(modeOf(folders.folder(kind)), ownerOnly);
    }
}

TEST(Files, WriteReadAndRemove)
{
    QTemporaryDir base;
    const QString path = base.path() + "/account.json";
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(readText(path), std::nullopt);
    EXPECT_EQ(readBytes(base.path()), std::nullopt) << "a folder is not a file";

    EXPECT_TRUE(writeText(path, "Zoë – 10 km"));
    EXPECT_EQ(readText(path), "Zoë – 10 km");
    EXPECT_TRUE(writeText(path, ""));
    EXPECT_EQ(readText(path), "") << "an empty file is still a file";
    // The length is given because the first byte is NUL: without it the array would end up empty.
    // 0xff is not valid UTF-8, so a detour through text would change the bytes.
    const QByteArray bytes("\x00\xff\x10", 3);
    EXPECT_TRUE(writeBytes(path, bytes));
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_TRUE(fileExists(path));

    EXPECT_TRUE(removeFile(path));
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(removeFile(path)) << "missing counts as gone";
    EXPECT_FALSE(writeText(base.path() + "/no/such/folder/a.txt", "x"));
}

TEST(Files, FailedWriteLeavesTheOldContent)
{
    QTemporaryDir base;
    const QString path = base.path() + "/results.json";
    ASSERT_TRUE(writeText(path, "old"));
    // The file itself may be written in place; only a replacement cannot be made beside it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    // Without the write bit no new entry can be made in the folder, while read and execute still
    // let it be listed and its files be read.
    QFile::setPermissions(base.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        // Root is not held back by mode bits, so the writes are tried without that privilege. The
        // block ends before the mode is changed back, which takes the folder's owner or root.
        const testing_support::Unprivileged unprivileged;
        EXPECT_FALSE(writeText(path, "new"));
        EXPECT_FALSE(writeBytes(path, "new"));
        EXPECT_EQ(readText(path), "old");
    }
    // Hidden files are listed too, so a leftover under a dot name would show.
    EXPECT_EQ(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"results.json"});
    // Removing an entry needs write permission on its folder, so QTemporaryDir could not clean up
    // without this.
    QFile::setPermissions(base.path(), ownerOnly);
}

} // namespace
