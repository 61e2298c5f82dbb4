/*
 * Drives the upload screen as a user does, with taps, typed tags and answered alerts, and checks
 * the chips, the tag table and what reaches the servers. The tests on the screen start the app in
 * the hub and open it from there; a back tap or a cancelled library leads to "races" again. Delays
 * run on the harness's clock, so a test can stop just before one ends. The tag table outlives a
 * visit and is emptied by the next pick, while chips and tag field go with the screen.
 */
#include "engine/button.h"
#include "shell/hand_over.h"
#include "upload_fixture.h"

namespace upload_tests {
namespace {

TEST(BibNumber, ReadsAsANumberTheWayTheTagFieldTakesOne)
{
    for (const char* accepted : {"12", " 12", "12 ", "\t42\n", "+7", "-3", "1.5", ".5", "5.", "1e3",
                                 "1.5E-2", "0x1F", "0XaB"})
        EXPECT_TRUE(photo_upload::readsAsNumber(accepted)) << '"' << accepted << '"';
    // The whole text has to be the number: "12abc" and "1 2" only begin with one, and "0x" and
    // "1e" lack the digits they announce. "inf" and "nan" are refused although C's strtod reads
    // them, and the last row shows that digits of other scripts do not count.
    for (const char* refused :
         {"", " ", "abc", "12abc", "1 2", "0x", "0x1G", "1e", ".", "+", "--1", "inf", "nan", "١٢"})
        EXPECT_FALSE(photo_upload::readsAsNumber(refused)) << '"' << refused << '"';
}

TEST_F(UploadTest, TagsFillTheLowestFreeSlotAndAChipOffersItsRemoval)
{
    start();
    open();
    pick();
    tag("abc");
    EXPECT_EQ(harness.alertTitle(), "Numbers Only");
    EXPECT_EQ(harness.alerts().current()->message, "Please Update To Tag");
    answer("OK");

    for (const char* bib : {"12", "34", "56"})
        tag(bib);
    for (int slot = 1; slot <= 3; ++slot) {
        // The empty first entry lets the slot number serve as the index, as in `chipAt`.
        const auto* chip = harness.visibleText(QStringList{"", "12 X", "34 X", "56 X"}[slot]);
        ASSERT_TRUE(chip) << slot;
        EXPECT_NEAR(chip->sceneBoundingRect().center().x(), chipAt[slot].x(), 1) << slot;
        EXPECT_NEAR(chip->sceneBoundingRect().center().y(), chipAt[slot].y(), 1) << slot;
    }
    tag("78");
    EXPECT_EQ(harness.alertTitle(), "Only 3 bib numbers can be tagged");
    EXPECT_EQ(harness.alerts().current()->message, "Please remove a tagged bib to proceed");
    answer("OK");
    EXPECT_EQ(tagField()->text(), "78") << "the field keeps its text";

    harness.tap(chipAt[1]);
    EXPECT_EQ(harness.alertTitle(), "Remove Tagged Bib");
    answer("Cancel");
    EXPECT_TRUE(harness.visibleText("12 X"));
    harness.tap(chipAt[1]);
    answer("OK");
    EXPECT_FALSE(harness.visibleText("12 X"));
    // Removing 12 freed slot 1 while 34 and 56 stayed where they were, so 78 must appear at the
    // left and not behind them.
    tag("78");
    EXPECT_NEAR(harness.visibleText("78 X")->sceneBoundingRect().center().x(), chipAt[1].x(), 1);

    // The same bib may take two slots, and goes twice.
    harness.tap(chipAt[2]);
    answer("OK");
    tag("56");
    // The table follows the slots, not the order of typing: 78 came after 34 and 56 yet stands
    // first. The second 56 took the slot that 34 left, and the notice repeats `bib=` in the same
    // order.
    EXPECT_EQ(services().handOver.tagPhotoTable, (QStringList{"78", "56", "56"}));
    upload();
    ASSERT_TRUE(uploadEnded());
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices().first().target.endsWith("&raceId=101&bib=78&bib=56&bib=56"));
}

TEST_F(UploadTest, ACancelledLibraryLeavesForTheHubAfterAFifthOfASecond)
{
    start();
    open();
    ASSERT_TRUE(harness.photos.cancel());
    // Stopping one unit short and then adding that unit pins the delay exactly: leaving too early
    // fails the first check, too late the second.
    harness.clock().advance(PhotoUploadScreen::leaveAfterCancel - 1);
    EXPECT_TRUE(onUploadScreen());
    harness.clock().advance(1);
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_FALSE(screen());
    EXPECT_TRUE(puts().isEmpty());
}

TEST_F(UploadTest, WithoutAPhotoLibraryOnlyTheWayBackIsOffered)
{
    harness.photos.present = false;
    start();
    // The fixture's open() will not do here, since it waits for the library to open, which cannot
    // happen without one.
    services().catalogue.open("photo-upload");
    ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    EXPECT_EQ(harness.alertTitle(), "Nimbrel");
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a photo library.");
    answer("OK");
    EXPECT_FALSE(harness.visibleText("Post To The Event Site?"));
    EXPECT_FALSE(tagField());
    harness.tap(backArrow);
    EXPECT_EQ(services().scenes.current(), "races");
}

TEST_F(UploadTest, EachVisitStartsAfreshAndLeavingEndsWhatThePreviousStarted)
{
    start();
    open();
    pick();
    tag("12");
    for (const char* toggle : {"fbButton2", "twitterButton2"}) {
        const engine::Node* shown = node(toggle);
        ASSERT_TRUE(shown) << toggle;
        EXPECT_DOUBLE_EQ(shown->alpha(), 0.4) << toggle;
    }
    // Back before the masked copy is saved: it is never saved.
    harness.tap(backArrow);
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_FALSE(tagField());
    // Twice the delay passes, so a save still pending after the back tap would have happened by
    // now.
    harness.pass(2 * PhotoUploadScreen::saveDelay);
    EXPECT_FALSE(platform::fileExists(temporary("savedImage.png")));

    open();
    EXPECT_EQ(harness.photos.opened, 2);
    EXPECT_FALSE(tagField());
    EXPECT_FALSE(harness.visibleText("12 X"));
    EXPECT_EQ(services().handOver.tagPhotoTable, QStringList{"12"}) << "kept until the next pick";
    pick();
    EXPECT_EQ(services().handOver.tagPhotoTable, QStringList());
    ASSERT_TRUE(tagField());
    EXPECT_TRUE(tagField()->text().isEmpty());

    // Back after confirming, before the upload starts: it never starts.
    upload();
    // This finished upload sets the count to 1. The abandoned one below must leave it there.
    ASSERT_EQ(puts().size(), 1);
    ASSERT_TRUE(uploadEnded());
    answer("OK");
    open();
    pick();
    harness.tap(uploadButton);
    answer("OK");
    // Half the delay places the back tap after the confirmation but before the PUT is due.
    harness.pass(PhotoUploadScreen::uploadDelay / 2);
    harness.tap(backArrow);
    harness.pass(2 * PhotoUploadScreen::uploadDelay);
    EXPECT_EQ(puts().size(), 1);
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_EQ(services().scenes.current(), "races");
}

} // namespace
} // namespace upload_tests
