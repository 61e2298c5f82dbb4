/*
 * Checks the art folder against the code in two ways: one test scans the text of the sources for
 * quoted image names, the other asks for the images whose paths a brand profile supplies at run
 * time. Both read the source tree while they run.
 */
#include "engine/art.h"
#include "shell/brand.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

/// Files the app writes or downloads itself, not art.
const QSet<QString> ownFiles = {"savedImage.png",     "imageUpload.jpg", "image.jpg",
                                "imageFinal.jpg",     "infoImage2.png",  "infoSponsor2.png",
                                "prototypePhoto.png", "profilePick.png", "galleryPhoto.png"};

TEST(Art, EveryImageTheCodeNamesIsDrawn)
{
    const engine::Art art(QStringLiteral(RACEAPP_SOURCE_DIR) + "/images");
    // The quotes lie outside the captured group, so the name comes out bare, with its "images/"
    // when it has one.
    const QRegularExpression literal(R"re("((?:images/)?[A-Za-z0-9_/]+\.(?:png|jpg))")re");
    QStringList missing;
    int named = 0;
    QDirIterator files(QStringLiteral(RACEAPP_SOURCE_DIR) + "/src", {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString code;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (!line.trimmed().startsWith("//")) // Comments name files by example.
                code += line + '\n';
        for (const auto& match : literal.globalMatch(code)) {
            // For `logoDir + "trs2.png"` the three characters before the opening quote are " + ",
            // which marks a name that is only a tail.
            const QString name = match.captured(1);
            // The end of a name built from a folder ("logoDir + ...") is checked per brand below.
            if (code.mid(match.capturedStart() - 3, 3).contains('+'))
                continue;
            if (ownFiles.contains(name) ||
                QRegularExpression(R"(^\d+\.png$)").match(name).hasMatch())
                continue;
            // Counts just the names that are looked up, after both skips.
            ++named;
            if (!art.has(name))
                missing << name + " (" + file.fileName().section('/', -2) + ")";
        }
    }
    // Without this, a pattern or path that matched nothing would leave `missing` empty and the
    // test would pass.
    EXPECT_GT(named, 3);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST(Art, EveryBrandHasItsLogoAndSignInImage)
{
    const engine::Art art(QStringLiteral(RACEAPP_SOURCE_DIR) + "/images");
    for (const char* key : {"ondrel", "KRC", "vesper", "Q9"}) {
        const auto brand = shell::BrandProfile::of(key);
        EXPECT_TRUE(art.has(brand.logoDir + "trs2.png")) << key;
        EXPECT_TRUE(art.has(brand.loginLogoVar)) << key;
    }
}

} // namespace
