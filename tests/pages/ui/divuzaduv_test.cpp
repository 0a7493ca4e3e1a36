// The Divuz Aduv page offscreen against a content server on 127.0.0.1: both lists, their
// pagers, the character filter, failures that offer to ask again, stale replies, and the
// cards' buttons.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "exchange/ui/http_client.h"
#include "pages/shared_builds_page.h"
#include "pages/ui/divuzaduv.h"
#include "support/content_fixture.h"
#include "support/shown_texts.h"
#include "widgets/pager.h"
#include "widgets/request_area.h"
#include "widgets/snack_bar.h"
#include "support/mouse_drag.h"

using namespace korvath;
using namespace korvath::testing;
using Reply = LocalHttpServer::Reply;

namespace {

// The two requests as they travel, for a filter and page numbers.
QByteArray allTarget(int page, const QByteArray& character = {}) {
    // The all-builds target puts the sort first, then the page number with a page size of 24. The
    // character filter is appended last, and only when one is given.
    QByteArray t = "/api/dbuilds?populate=*&sort%5B0%5D=updatedAt%3Adesc&pagination%5Bpage%5D=" +
                   QByteArray::number(page) + "&pagination%5BpageSize%5D=24";
    if (!character.isEmpty()) t += "&filters%5Bcharacter%5D%5B$eq%5D=" + character;
    return t;
}
// The verified target uses a different order: the character filter right after the sort, then the
// verified filter, then the pagination. targets() is compared against these strings exactly, so
// the order must match what the page sends.
QByteArray verifiedTarget(int page, const QByteArray& character = {}) {
    QByteArray t = "/api/dbuilds?populate=*&sort%5B0%5D=updatedAt%3Adesc";
    if (!character.isEmpty()) t += "&filters%5Bcharacter%5D%5B$eq%5D=" + character;
    return t + "&filters%5Bverified%5D%5B$eq%5D=true&pagination%5Bpage%5D=" + QByteArray::number(page) +
           "&pagination%5BpageSize%5D=24";
}

// Any target without its own reply gets an empty list with a page count of 1. A list a test does
// not set up still loads and shows 1/1.
struct DivuzAduvFixture : ContentServerFixture {
    void SetUp() override {
        ContentServerFixture::SetUp();
        server.setDefaultReply(listReply(nlohmann::json::array(), 1));
    }
    // Builds a new page with no parent, replacing any previous one. urlOpener is swapped to record
    // each address and report success, so no browser is launched.
    void open() {
        page = std::make_unique<DivuzAduvPage>(nullptr);
        page->urlOpener = [this](const QString& url) {
            opened << url;
            return true;
        };
        page->resize(900, 800);
        page->show();
    }
    // Waits until both lists have stopped waiting for the server.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return page->verifiedArea()->face() != RequestArea::Face::Progress &&
                       page->allArea()->face() != RequestArea::Face::Progress;
            },
            5000));
    }
    // Returns the request targets in the order the local server received them.
    QList<QByteArray> targets() const {
        QList<QByteArray> out;
        for (const auto& r : server.requests()) out << r.target;
        return out;
    }
    // Finds cards by object name among all descendants of the area's content. It returns an empty
    // list when the area has no content yet, as while it shows progress.
    QList<QWidget*> cards(RequestArea* area, const char* name) const {
        QList<QWidget*> out;
        if (!area->content()) return out;
        for (QWidget* w : area->content()->findChildren<QWidget*>(QString::fromUtf8(name))) out << w;
        return out;
    }
    std::unique_ptr<DivuzAduvPage> page;
    QStringList opened;
};

}  // namespace

TEST_F(DivuzAduvFixture, OpeningAsksForBothListsAndShowsTheirCards) {
    // The verified item gets a CNtitle and an official flag, which its card shows as the title bar
    // and the official mark.
    nlohmann::json verified = nlohmann::json::array({buildItem(57, "hutao", 1, "homa", 5, "witch", "witch")});
    verified[0]["attributes"]["CNtitle"] = "Vape";
    verified[0]["attributes"]["official"] = true;
    server.setReply("GET", verifiedTarget(1), listReply(verified, 3));
    server.setReply("GET", allTarget(1),
                    listReply(nlohmann::json::array({buildItem(60, "ganyu", 0, "amos"), buildItem(61, "newcomer"), buildItem(62, "diy", 6, "bow")}), 5));
    open();

    // Before any reply: "ALL", progress in both lists, 1/1 with all four buttons disabled.
    EXPECT_EQ(page->filter()->currentText(), "ALL");
    // The filter has 25 entries: "ALL" at index 0, and data "diy" at index 24.
    EXPECT_EQ(page->filter()->count(), 25);
    EXPECT_EQ(page->filter()->itemData(24).toString(), "diy");
    EXPECT_EQ(page->verifiedArea()->face(), RequestArea::Face::Progress);
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Progress);
    for (Pager* p : {page->verifiedPager(), page->allPager()}) {
        EXPECT_EQ(p->text(), "1/1");
        EXPECT_FALSE(p->previousButton()->isEnabled());
        EXPECT_FALSE(p->nextButton()->isEnabled());
    }

    settle();
    // The verified list is asked first, then the all list. Both are plain GETs with no body,
    // authorization or cookie header.
    EXPECT_EQ(targets(), (QList<QByteArray>{verifiedTarget(1), allTarget(1)}));
    for (const auto& r : server.requests()) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_FALSE(r.hasHeader("Authorization"));
        EXPECT_FALSE(r.hasHeader("Cookie"));
    }
    EXPECT_EQ(page->verifiedPager()->text(), "1/3");
    EXPECT_EQ(page->allPager()->text(), "1/5");

    const auto vcards = cards(page->verifiedArea(), "verifiedCard");
    ASSERT_EQ(vcards.size(), 1);
    EXPECT_EQ(vcards[0]->findChild<QLabel*>("constellationText")->text(), "C1");
    EXPECT_EQ(vcards[0]->findChild<QLabel*>("idText")->text(), "#57");
    EXPECT_EQ(vcards[0]->findChild<QLabel*>("refinementText")->text(), "R5");
    EXPECT_EQ(vcards[0]->findChild<QLabel*>("titleBar")->text(), "Vape");
    EXPECT_NE(vcards[0]->findChild<QLabel*>("verifiedBadge"), nullptr);
    EXPECT_NE(vcards[0]->findChild<QLabel*>("officialMark"), nullptr);
    EXPECT_EQ(vcards[0]->height(), kVerifiedStripHeight);

    // A character this version lacks takes no room; a custom bow is shown.
    const auto acards = cards(page->allArea(), "panelCard");
    ASSERT_EQ(acards.size(), 2);
    EXPECT_EQ(acards[0]->findChild<QLabel*>("idText")->text(), "#60");
    EXPECT_EQ(acards[1]->findChild<QLabel*>("idText")->text(), "#62");
    EXPECT_EQ(acards[0]->findChild<QLabel*>("constellationText")->text(), "C0");
    EXPECT_EQ(acards[0]->findChild<QLabel*>("refinementText")->text(), "R1");
    EXPECT_EQ(acards[0]->findChild<QLabel*>("titleBar"), nullptr);
    EXPECT_EQ(acards[0]->height(), kPanelStripHeight);
    // The item the page cannot show still gets a hiddenCard of size 0 by 0. So only two panel
    // cards appear for three items.
    const auto hidden = cards(page->allArea(), "hiddenCard");
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(hidden[0]->size(), QSize(0, 0));

    // The page, both strips and each card's text box scroll by mouse drags.
    testing_support::expectEveryScrollAreaDrags(page.get());
}

// Next on the verified pager shows 2/3 and Progress at once, before any reply. Only the verified
// target is requested, and the all list keeps its content and the 1/1 from the default reply.
TEST_F(DivuzAduvFixture, EachPagerMovesOnlyItsOwnList) {
    server.setReply("GET", verifiedTarget(1), listReply(nlohmann::json::array({buildItem(1, "hutao")}), 3));
    server.setReply("GET", verifiedTarget(2), listReply(nlohmann::json::array({buildItem(2, "hutao")}), 3));
    server.setReply("GET", verifiedTarget(3), listReply(nlohmann::json::array({buildItem(3, "hutao")}), 3));
    open();
    settle();
    server.clearRequests();

    page->verifiedPager()->nextButton()->click();
    EXPECT_EQ(page->verifiedPager()->text(), "2/3");
    EXPECT_EQ(page->verifiedArea()->face(), RequestArea::Face::Progress);
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Content) << "the other list stays";
    settle();
    EXPECT_EQ(targets(), QList<QByteArray>{verifiedTarget(2)});
    EXPECT_EQ(cards(page->verifiedArea(), "verifiedCard")[0]->findChild<QLabel*>("idText")->text(), "#2");

    page->verifiedPager()->nextButton()->click();
    settle();
    EXPECT_EQ(page->verifiedPager()->text(), "3/3");
    EXPECT_FALSE(page->verifiedPager()->nextButton()->isEnabled());
    EXPECT_EQ(page->allPager()->text(), "1/1");
}

// A press on a pager's button or on "Try again" leaves the page where it is scrolled to, also when
// the pressed button is then disabled or goes away with the failure line.
TEST_F(DivuzAduvFixture, PagingAndAskingAgainKeepThePageWhereItIs) {
    // Page 2 answers with a 500, so moving to 2/2 ends in Failure. The page is scrolled to the
    // bottom first, so any jump caused by a disabled or removed button shows in the scroll value.
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(1, "ganyu")}), 2));
    server.setReply("GET", allTarget(2), Reply::json(500, R"({"error":{"status":500}})"));
    open();
    settle();
    auto* scroll = page->findChild<QScrollArea*>("divuzScroll");
    // The page must be taller than its 800-pixel viewport; otherwise the bottom would be 0 and
    // prove nothing.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const int bottom = scroll->verticalScrollBar()->value();

    // 1/2 to 2/2: the next button that was pressed is disabled.
    QTest::mouseClick(page->allPager()->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(page->allPager()->text(), "2/2");
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Failure);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), bottom);

    // "Try again" goes away with the failure line while the list asks again.
    QTest::mouseClick(page->allArea()->retryButton(), Qt::LeftButton);
    // Checked right after the press, while the failure line gives way to progress, and again after
    // the reply.
    EXPECT_EQ(scroll->verticalScrollBar()->value(), bottom);
    settle();
    EXPECT_EQ(scroll->verticalScrollBar()->value(), bottom);

    // Back to 1/2: previous is disabled in its turn.
    QTest::mouseClick(page->allPager()->previousButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(page->allPager()->text(), "1/2");
    EXPECT_EQ(scroll->verticalScrollBar()->value(), bottom);
}

// The all list is moved to 3 of 5 first. Choosing hutao then asks the verified list at its page 1
// and the all list at page 3. The filtered count of 1 gives "3/1" with both buttons enabled.
TEST_F(DivuzAduvFixture, TheFilterAsksBothListsAgainAtTheirPages) {
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(1, "ganyu")}), 5));
    server.setReply("GET", allTarget(2), listReply(nlohmann::json::array({buildItem(2, "ganyu")}), 5));
    server.setReply("GET", allTarget(3), listReply(nlohmann::json::array({buildItem(3, "ganyu")}), 5));
    server.setReply("GET", allTarget(3, "hutao"), listReply(nlohmann::json::array({buildItem(4, "hutao")}), 1));
    server.setReply("GET", verifiedTarget(1, "hutao"), listReply(nlohmann::json::array(), 1));
    open();
    settle();
    page->allPager()->nextButton()->click();
    settle();
    page->allPager()->nextButton()->click();
    settle();
    EXPECT_EQ(page->allPager()->text(), "3/5");
    server.clearRequests();

    const int hutao = page->filter()->findData("hutao");
    ASSERT_GT(hutao, 0);
    page->filter()->setCurrentIndex(hutao);
    // setCurrentIndex does not emit activated, which fires only on a user's choice, so the test
    // emits it to act as one.
    emit page->filter()->activated(hutao);
    EXPECT_EQ(page->selectedcharacter, "hutao");
    page->flushRedraw();
    settle();
    EXPECT_EQ(targets(), (QList<QByteArray>{verifiedTarget(1, "hutao"), allTarget(3, "hutao")}));
    EXPECT_EQ(page->allPager()->text(), "3/1");
    EXPECT_TRUE(page->allPager()->previousButton()->isEnabled());
    EXPECT_TRUE(page->allPager()->nextButton()->isEnabled());
    EXPECT_EQ(page->filter()->currentText(), "Hu Tao");

    // The entry already shown asks again; "ALL" drops the character.
    server.clearRequests();
    // Choosing the character already selected still asks both lists again. "ALL" then drops the
    // character, and the all list stays at page 3.
    page->onSelectedcharacterSelected("hutao");
    page->flushRedraw();
    settle();
    EXPECT_EQ(targets(), (QList<QByteArray>{verifiedTarget(1, "hutao"), allTarget(3, "hutao")}));
    server.clearRequests();
    page->onSelectedcharacterSelected("ALL");
    page->flushRedraw();
    settle();
    EXPECT_EQ(targets(), (QList<QByteArray>{verifiedTarget(1), allTarget(3)}));

    // Opening the page again starts from "ALL" and page 1.
    server.clearRequests();
    // open() builds a new page, so the filter starts at "ALL" and both pagers start at page 1.
    open();
    settle();
    EXPECT_EQ(targets(), (QList<QByteArray>{verifiedTarget(1), allTarget(1)}));
    EXPECT_EQ(page->filter()->currentText(), "ALL");
}

// A JSON 500 and an HTML 404 both end in the same failure line and "Try again". shownTexts counts
// each once per area and twice on the page. The pager stays 1/1 because no count arrived.
TEST_F(DivuzAduvFixture, AFailedListSaysSoAndAsksAgainOnRequest) {
    server.setReply("GET", verifiedTarget(1), Reply::json(500, R"({"error":{"status":500}})"));
    server.setReply("GET", allTarget(1), Reply::text(404, "<html>Not Found</html>", "text/html"));
    open();
    settle();
    for (RequestArea* area : {page->verifiedArea(), page->allArea()}) {
        EXPECT_EQ(area->face(), RequestArea::Face::Failure);
        EXPECT_EQ(area->failureText(), "Failed to load");
        EXPECT_EQ(area->retryButton()->text(), "Try again");
        // Each list says so once, in its own area.
        EXPECT_EQ(testing_support::shownTexts(area, "Failed to load").size(), 1);
        EXPECT_EQ(testing_support::shownTexts(area, "Try again"), QList<QWidget*>{area->retryButton()});
    }
    EXPECT_EQ(testing_support::shownTexts(page.get(), "Failed to load").size(), 2);
    EXPECT_EQ(testing_support::shownTexts(page.get(), "Try again").size(), 2);
    EXPECT_EQ(page->allPager()->text(), "1/1");

    // The server recovers; asking again shows the cards, and only that list asks.
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(9, "hutao")}), 2));
    server.clearRequests();
    page->allArea()->retryButton()->click();
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Progress);
    settle();
    EXPECT_EQ(targets(), QList<QByteArray>{allTarget(1)});
    EXPECT_EQ(cards(page->allArea(), "panelCard").size(), 1);
    EXPECT_EQ(page->allPager()->text(), "1/2");
    EXPECT_EQ(page->verifiedArea()->face(), RequestArea::Face::Failure);
}

TEST_F(DivuzAduvFixture, ARecordOfTheWrongTypeFailsThePageButKeepsItsCount) {
    nlohmann::json items = nlohmann::json::array({buildItem(1, "hutao"), buildItem(2, "hutao")});
    // A string where a boolean is expected fails the whole page of items. The page count 4 from
    // the same reply still reaches the pager as 1/4.
    items[1]["attributes"]["official"] = "yes";
    server.setReply("GET", allTarget(1), listReply(items, 4));
    open();
    settle();
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Failure);
    EXPECT_EQ(page->allPager()->text(), "1/4");
}

// A page count of 0 shows as 1/1 with Next disabled. The area shows empty content whose strip
// keeps the height stripAreaHeight(kPanelStripHeight).
TEST_F(DivuzAduvFixture, APageCountBelowOneIsOneEmptyPage) {
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array(), 0));
    open();
    settle();
    EXPECT_EQ(page->allPager()->text(), "1/1");
    EXPECT_FALSE(page->allPager()->nextButton()->isEnabled());
    EXPECT_EQ(page->allArea()->face(), RequestArea::Face::Content);
    EXPECT_TRUE(cards(page->allArea(), "panelCard").isEmpty());
    EXPECT_EQ(page->allArea()->content()->height(), stripAreaHeight(kPanelStripHeight)) << "an empty strip keeps its height";
}

TEST_F(DivuzAduvFixture, AnOlderReplyThatArrivesLaterIsDropped) {
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(1, "hutao")}), 7));
    // Page 2 answers 600 ms late with a count of 9, while page 3, asked right after it, answers at
    // once with 7.
    server.setReply("GET", allTarget(2), listReply(nlohmann::json::array({buildItem(2, "hutao")}), 9).delayedBy(600));
    server.setReply("GET", allTarget(3), listReply(nlohmann::json::array({buildItem(3, "hutao")}), 7));
    open();
    settle();
    page->allPager()->nextButton()->click();
    page->allPager()->nextButton()->click();
    settle();
    EXPECT_EQ(cards(page->allArea(), "panelCard")[0]->findChild<QLabel*>("idText")->text(), "#3");
    // Four requests: the opening verified and all requests, then all pages 2 and 3.
    ASSERT_TRUE(server.waitForRequests(4));
    // The late page-2 reply must leave the card #3 and the pager at 3/7, because its count of 9 is
    // dropped with it.
    QTest::qWait(900);  // the reply for page 2 has arrived by now
    EXPECT_EQ(cards(page->allArea(), "panelCard")[0]->findChild<QLabel*>("idText")->text(), "#3");
    EXPECT_EQ(page->allPager()->text(), "3/7") << "nor does it store its count";
}

TEST_F(DivuzAduvFixture, ASilentServerEndsInAFailureAfterTheTimeLimit) {
    // The reply is delayed 3000 ms, and the client's limit is cut to 300 ms just after opening.
    // The area must reach Failure within 2.5 seconds, long before the reply could arrive.
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(1, "hutao")}), 2).delayedBy(3000));
    open();
    page->httpClient()->setTimeLimitMs(300);
    page->flushRedraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->allArea()->face() == RequestArea::Face::Failure; }, 2500));
    EXPECT_EQ(page->allArea()->failureText(), "Failed to load");
}

TEST_F(DivuzAduvFixture, CopyPanelPutsTheStoredTextOnTheClipboard) {
    // The stored text with its own spacing and key order, not one rebuilt from the fields.
    const std::string stored = R"({"weapon": "homa",  "character":"hutao","Constellation":1,)"
                               R"("weaponref":5,"artifactAselect":"witch","artifactBselect":"witch","level":90})";
    nlohmann::json item = {{"id", 57}, {"attributes", {{"character", "hutao"}, {"buildinfo", stored}}}};
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({item}), 1));
    open();
    settle();
    // The clipboard is cleared so the check sees only what the button put there.
    QGuiApplication::clipboard()->clear();
    auto* copy = cards(page->allArea(), "panelCard")[0]->findChild<QPushButton*>("copyPanelButton");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "Copy Panel");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), stored);
    EXPECT_TRUE(page->snackBar()->isVisible());
    EXPECT_EQ(page->snackBar()->text(), "Copied to your clipboard !");
    // The copy confirmation is a plain message with no action button.
    EXPECT_FALSE(page->snackBar()->hasAction());

    // "Open Link" opens the site's share page of the build.
    auto* link = cards(page->allArea(), "panelCard")[0]->findChild<QPushButton*>("openLinkButton");
    // The share address is built from the site setting and the item id 57. urlOpener records it
    // instead of opening it.
    link->click();
    EXPECT_EQ(opened, QStringList{"https://site.example/build.html?id=57"});
}

TEST_F(DivuzAduvFixture, AShareLinkThatIsNoWebAddressIsNotOpened) {
    // A website setting with the file scheme is not a web address, so the built link never reaches
    // urlOpener.
    QSettings().setValue("website", "file:///etc");
    server.setReply("GET", allTarget(1), listReply(nlohmann::json::array({buildItem(57, "hutao")}), 1));
    open();
    settle();
    cards(page->allArea(), "panelCard")[0]->findChild<QPushButton*>("openLinkButton")->click();
    EXPECT_TRUE(opened.isEmpty());
}

// A whole page of 24 shared builds of about 6 KB each, as the server sends it, loads in both
// lists and its last card copies its whole build text.
TEST_F(DivuzAduvFixture, AWholePageOfRealSizeLoads) {
    // The generated body must exceed 24 × 5500 bytes, so the items average more than 5500 bytes
    // each. Both lists get the same body.
    const QByteArray body = QByteArray::fromStdString(sharedBuildsPage(24, 9).dump());
    ASSERT_GT(body.size(), 24 * 5500);
    server.setReply("GET", verifiedTarget(1), Reply::json(200, body));
    server.setReply("GET", allTarget(1), Reply::json(200, body));
    open();
    settle();
    EXPECT_EQ(cards(page->verifiedArea(), "verifiedCard").size(), 24);
    const auto all = cards(page->allArea(), "panelCard");
    ASSERT_EQ(all.size(), 24);
    EXPECT_EQ(page->allPager()->text(), "1/9");
    // The last card of 24 must load in full, and its copy button must give the whole build text of
    // item 23.
    EXPECT_EQ(all.last()->findChild<QLabel*>("idText")->text(), "#4023");
    QGuiApplication::clipboard()->clear();
    all.last()->findChild<QPushButton*>("copyPanelButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), sharedBuildText(23));
}
