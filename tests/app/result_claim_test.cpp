#include "engine/shapes.h"
#include "hub_steps.h"
#include "race_hub/result_claim.h"

namespace {

using namespace hub_steps;
namespace sample = demo::sample;

// Null means that no blocker stands. It is fetched anew for each check because it comes and goes
// during a claim, so a kept pointer could outlive it.
engine::Rect* blocker(AppHarness& harness)
{
    return hub(harness).resultClaim().claimBlocker();
}

TEST(ResultClaim, SignedOutTheUserIsToldToSignInAndNothingIsSent)
{
    AppHarness harness;
    ASSERT_TRUE(openResult(harness, sample::winner.bib));
    harness.tap(claimButton);
    ASSERT_TRUE(alertIs(harness, "Please Login"));
    EXPECT_EQ(harness.alerts().current()->message, "To Save Athlete");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Ok"});
    EXPECT_TRUE(blocker(harness));
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_FALSE(blocker(harness));
    EXPECT_TRUE(targets(harness, "claim").isEmpty());
    harness.tap(uploadBar); // Reachable again.
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::bigRace.id);
}

TEST(ResultClaim, SignedInTheReplySaysWhetherTheResultWasFree)
{
    struct Row {
        const char* bib;
        QString title;
        QString message;
        QStringList buttons;
    };
    // Both rows make the same taps and differ only in the bib: the winner's result is still free,
    // while the demo runner's is taken and brings a second button, "Contest".
    const Row rows[] = {
        {sample::winner.bib, "Congrats!", "Results Claimed", {"OK"}},
        {sample::demoRunner.bib, "Issue", "Results Has Already Been Claimed", {"OK", "Contest"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bib);
        AppHarness harness;
        signedInBefore(harness);
        race_hub::ResultPage* page = openResult(harness, row.bib);
        ASSERT_TRUE(page);
        harness.tap(claimButton);
        ASSERT_TRUE(alertIs(harness, "Claim This Athlete?"));
        EXPECT_EQ(harness.alerts().current()->message, "");
        EXPECT_EQ(harness.alerts().current()->buttons, QStringList({"Yes", "No"}));
        harness.tap(harness.alerts().buttonCentre(1));
        ASSERT_TRUE(alertIs(harness, row.title));
        EXPECT_EQ(harness.alerts().current()->message, row.message);
        EXPECT_EQ(harness.alerts().current()->buttons, row.buttons);
        EXPECT_FALSE(blocker(harness));

        const auto claims = harness.standIns.backend().requests("claim");
        // One tap on "Yes" must send exactly one claim. It has no body: the path names the result
        // and the header carries the account's token.
        ASSERT_EQ(claims.size(), 1);
        EXPECT_EQ(claims[0].method, "PUT");
        EXPECT_EQ(claims[0].target,
                  "/marvo-server//app/results/claim/" + QByteArray::number(*page->result().id));
        EXPECT_EQ(claims[0].header("X-RazuRivod"), sample::demoAccount.token);
        EXPECT_TRUE(claims[0].body.isEmpty());
    }
}

TEST(ResultClaim, NoSendsNothingAndAFailedClaimLeavesNoBlocker)
{
    AppHarness harness;
    signedInBefore(harness);
    ASSERT_TRUE(openResult(harness, sample::winner.bib));
    harness.tap(claimButton);
    ASSERT_TRUE(alertIs(harness, "Claim This Athlete?"));
    // Buttons count from 1, so 2 is "No" here and 1 is "Yes".
    harness.tap(harness.alerts().buttonCentre(2));
    EXPECT_FALSE(blocker(harness));
    EXPECT_TRUE(targets(harness, "claim").isEmpty());

    // The reply stops in the middle of its JSON object, so there is no status to read from it.
    harness.standIns.backend().answer("claim",
                                      demo::Reply{.body = "{\"status\":", .cutShort = true});
    harness.tap(claimButton);
    harness.tap(harness.alerts().buttonCentre(1));
    ASSERT_TRUE(harness.until([&] { return !blocker(harness); }));
    // A failed claim ends without a word; the extra time would let a late alert show itself.
    harness.pass(100);
    EXPECT_FALSE(harness.alerts().isShowing());
}

TEST(ResultClaim, AReplyAfterThePageHasClosedStillSaysHowItWent)
{
    AppHarness harness;
    signedInBefore(harness);
    ASSERT_TRUE(openResult(harness, sample::winner.bib));
    harness.standIns.backend().hold("claim");
    harness.tap(claimButton);
    harness.tap(harness.alerts().buttonCentre(1));
    // The request has to be on its way before the page closes, or the test would not cover a reply
    // that arrives without its page.
    ASSERT_TRUE(harness.until([&] { return !targets(harness, "claim").isEmpty(); }));
    EXPECT_TRUE(blocker(harness));
    harness.tap(backArrow); // Above the blocker.
    EXPECT_FALSE(board(harness)->resultPage());
    harness.standIns.backend().release("claim");
    // The alert comes though the page is gone, so the claim must not depend on the page staying
    // alive.
    ASSERT_TRUE(alertIs(harness, "Congrats!"));
    EXPECT_FALSE(blocker(harness));
}

} // namespace
