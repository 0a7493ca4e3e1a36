// The recommended videos page offscreen against a content server on 127.0.0.1: the page
// count, the list with its pager, cards and their links, covers, failures and stale replies.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "exchange/ui/http_client.h"
#include "pages/ui/network_picture.h"
#include "pages/ui/video_card.h"
#include "pages/ui/videopage.h"
#include "support/content_fixture.h"
#include "support/shown_texts.h"
#include "widgets/pager.h"
#include "widgets/request_area.h"
#include "widgets/selectable_text.h"
#include "support/mouse_drag.h"

using namespace korvath;
using namespace korvath::testing;
using Reply = LocalHttpServer::Reply;
using nlohmann::json;
using testing_support::shownTexts;

namespace {

// The count request has the page size of 24 but no sort and no page number. The fixture answers it
// with an empty list whose second listReply argument, 7, becomes the total the pager shows.
const QByteArray kCountTarget = "/api/d-videos?populate=*&pagination%5BpageSize%5D=24";
// One page of the list, newest updatedAt first, 24 per page. The query is percent-encoded (%5B and
// %5D are brackets, %3A a colon), so listTarget(2) ends in
// "pagination%5Bpage%5D=2&pagination%5BpageSize%5D=24".
QByteArray listTarget(int page) {
    return "/api/d-videos?populate=*&sort%5B0%5D=updatedAt%3Adesc&pagination%5Bpage%5D=" + QByteArray::number(page) +
           "&pagination%5BpageSize%5D=24";
}

// The outer id is 100 + id, and id is also written into the attributes. For example, video(1,
// {...}) gives {"id":101,"attributes":{...,"id":1}}.
json video(int id, json attributes) {
    attributes["id"] = id;
    return {{"id", 100 + id}, {"attributes", attributes}};
}

// A list of videos (a vector, so that one item stays a list of one).
Reply videos(const std::vector<json>& items) { return listReply(json(items), 1); }

// Encodes a plain w-by-h picture as PNG bytes in memory, either to serve as a cover or to feed
// decode directly.
QByteArray pngBytes(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Any API request that a test does not set gets an empty list, and the count request reports 7
// pages. Tests override single targets before calling open().
struct VideoPageFixture : ContentServerFixture {
    void SetUp() override {
        ContentServerFixture::SetUp();
        server.setDefaultReply(videos({}));
        server.setReply("GET", kCountTarget, listReply(json::array(), 7));
    }
    // The page has no parent and is shown at 700x900. urlOpener is replaced so that link presses
    // are only recorded in opened and reported as opened.
    void open() {
        page = std::make_unique<VideoPage>(nullptr);
        page->urlOpener = [this](const QString& url) {
            opened << url;
            return true;
        };
        page->resize(700, 900);
        page->show();
    }
    // Waits up to 5 s for the list area to leave its progress face, whichever way the list reply
    // went. The count reply may still be pending, which is why tests also wait on the pager text.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->listArea()->face() != RequestArea::Face::Progress; }, 5000));
    }
    // Cards are searched under the list area's content widget. While there is no content the
    // result is an empty list.
    QList<VideoCard*> cards() const {
        return page->listArea()->content() ? page->listArea()->content()->findChildren<VideoCard*>() : QList<VideoCard*>{};
    }
    // Only /api/ requests are kept, so cover fetches do not disturb the expected order of targets.
    QList<QByteArray> targets() const {
        QList<QByteArray> out;
        for (const auto& r : server.requests())
            if (r.path.startsWith("/api/")) out << r.target;
        return out;
    }
    std::unique_ptr<VideoPage> page;
    QStringList opened;
};

}  // namespace

TEST_F(VideoPageFixture, OpeningAsksForTheCountThenThePageAndShowsCards) {
    server.setReply("GET", listTarget(1),
                    videos({video(1, {{"title", "Guide"}, {"user", "Ann"}, {"videolink", "https://v.example/1"},
                                      {"dbuildlink", "https://b.example/1"}, {"description", "Melt"}}),
                            video(2, {{"title", "No build"}, {"user", "Bo"}, {"videolink", "https://v.example/2"},
                                      {"description", "shown nowhere"}}),
                            video(3, {{"title", "Build, no text"}, {"videolink", "javascript:alert(1)"},
                                      {"dbuildlink", ""}})}));
    open();
    // Before any reply the pager shows 1/1 with both buttons off, while the list shows progress.
    EXPECT_EQ(page->pager()->text(), "1/1");
    EXPECT_FALSE(page->pager()->previousButton()->isEnabled());
    EXPECT_FALSE(page->pager()->nextButton()->isEnabled());
    EXPECT_EQ(page->listArea()->face(), RequestArea::Face::Progress);
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pager()->text() == "1/7"; }, 5000));
    // The count is asked for first and the list second, each exactly once.
    EXPECT_EQ(targets(), (QList<QByteArray>{kCountTarget, listTarget(1)}));
    EXPECT_TRUE(page->pager()->nextButton()->isEnabled());

    const auto c = cards();
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[0]->findChild<SelectableText*>("title")->text(), "Guide");
    EXPECT_EQ(c[0]->findChild<SelectableText*>("user")->text(), "Ann");
    EXPECT_EQ(c[0]->findChild<SelectableText*>("description")->text(), "Melt");
    EXPECT_NE(c[0]->findChild<QPushButton*>("openBuildButton"), nullptr);
    EXPECT_EQ(c[0]->findChild<QPushButton*>("openVideoButton")->text(), "Open Video");
    // Without a build link: no description and no "Open Build".
    EXPECT_EQ(c[1]->findChild<SelectableText*>("description"), nullptr);
    EXPECT_EQ(c[1]->findChild<QPushButton*>("openBuildButton"), nullptr);
    // An empty build link is a link; without a description the card ends with "Open Build".
    EXPECT_EQ(c[2]->findChild<SelectableText*>("description"), nullptr);
    EXPECT_EQ(c[2]->findChild<QPushButton*>("openBuildButton")->text(), "Open Build");

    // The first card's two buttons pass their https links to urlOpener in the order they are
    // pressed.
    c[0]->findChild<QPushButton*>("openVideoButton")->click();
    c[0]->findChild<QPushButton*>("openBuildButton")->click();
    EXPECT_EQ(opened, (QStringList{"https://v.example/1", "https://b.example/1"}));
    opened.clear();
    // Links that are not http or https addresses are not opened.
    c[2]->findChild<QPushButton*>("openVideoButton")->click();
    c[2]->findChild<QPushButton*>("openBuildButton")->click();
    EXPECT_TRUE(opened.isEmpty());

    testing_support::expectEveryScrollAreaDrags(page.get());
}

TEST_F(VideoPageFixture, ThePagerAsksForItsPageOnly) {
    open();
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pager()->text() == "1/7"; }, 5000));
    // Drops the requests made so far, so only those caused by the next press are checked.
    server.clearRequests();
    page->pager()->nextButton()->click();
    // The pager moves on as soon as the button is pressed, before any reply. The list shows
    // progress while page 2 loads.
    EXPECT_EQ(page->pager()->text(), "2/7");
    EXPECT_EQ(page->listArea()->face(), RequestArea::Face::Progress);
    settle();
    EXPECT_EQ(targets(), QList<QByteArray>{listTarget(2)}) << "the count is asked once per opening";
}

TEST_F(VideoPageFixture, TwoQuickPressesShowTheLaterPage) {
    // Page 2's reply is held back 600 ms while page 3 answers at once, so page 3 is shown before
    // page 2's reply arrives. The later press must win.
    server.setReply("GET", listTarget(2), videos({video(2, {{"title", "page 2"}})}).delayedBy(600));
    server.setReply("GET", listTarget(3), videos({video(3, {{"title", "page 3"}})}));
    open();
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pager()->text() == "1/7"; }, 5000));
    page->pager()->nextButton()->click();
    page->pager()->nextButton()->click();
    settle();
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards()[0]->findChild<SelectableText*>("title")->text(), "page 3");
    // 900 ms is longer than the 600 ms delay, so the stale page 2 reply has arrived by now and
    // must still not replace the cards.
    QTest::qWait(900);
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards()[0]->findChild<SelectableText*>("title")->text(), "page 3");
}

// A server that fails both the count and the list says so once, in the list area; asking again
// there asks for both.
TEST_F(VideoPageFixture, OneFailureIsOneMessageAndAskingAgainAsksForBoth) {
    // The two failures differ (a JSON 500 and an HTML 502), yet only the one generic message is
    // expected.
    server.setReply("GET", kCountTarget, Reply::json(500, R"({"error":{}})"));
    server.setReply("GET", listTarget(1), Reply::text(502, "<html>Bad Gateway</html>", "text/html"));
    open();
    settle();
    QTest::qWait(200);  // the count's reply, asked for first, has come too
    EXPECT_EQ(page->listArea()->face(), RequestArea::Face::Failure);
    EXPECT_EQ(page->listArea()->failureText(), "Failed to load");
    const auto messages = shownTexts(page.get(), "Failed to load");
    const auto retries = shownTexts(page.get(), "Try again");
    ASSERT_EQ(messages.size(), 1);
    ASSERT_EQ(retries.size(), 1);
    // The single message lies inside the list area, and the single Try again is the list area's
    // own retry button, so nothing extra appears beside the pager.
    EXPECT_TRUE(page->listArea()->isAncestorOf(messages[0]));
    EXPECT_EQ(retries[0], page->listArea()->retryButton());
    // With the count failed, the pager falls back to 1/1.
    EXPECT_EQ(page->pager()->text(), "1/1");

    server.setReply("GET", kCountTarget, listReply(json::array(), 4));
    server.setReply("GET", listTarget(1), videos({video(1, {{"title", "back"}})}));
    server.clearRequests();
    // Retrying from the list area asks for the count as well as the list, in that order.
    page->listArea()->retryButton()->click();
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pager()->text() == "1/4"; }, 5000));
    EXPECT_EQ(targets(), (QList<QByteArray>{kCountTarget, listTarget(1)}));
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards()[0]->findChild<SelectableText*>("title")->text(), "back");
    EXPECT_TRUE(shownTexts(page.get(), "Failed to load").isEmpty());
}

// A failed count beside a list that loaded says so beside the pager, once, and asks again there.
TEST_F(VideoPageFixture, AFailedCountBesideALoadedListSaysSoBesideThePager) {
    server.setReply("GET", kCountTarget, Reply::json(500, R"({"error":{}})"));
    open();
    settle();
    // Here the list loads, so the count's failure is shown beside the pager instead of in the list
    // area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageCountFailure()->isVisible(); }, 5000));
    EXPECT_EQ(page->listArea()->face(), RequestArea::Face::Content);
    EXPECT_EQ(shownTexts(page.get(), "Failed to load").size(), 1);
    EXPECT_EQ(shownTexts(page.get(), "Try again"), QList<QWidget*>{page->pageCountRetry()});

    server.setReply("GET", kCountTarget, listReply(json::array(), 4));
    server.clearRequests();
    page->pageCountRetry()->click();
    // The failure notice hides as soon as retry is pressed, before the reply comes.
    EXPECT_FALSE(page->pageCountFailure()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pager()->text() == "1/4"; }, 5000));
    // Only the count is asked for again; the list that already loaded is not fetched anew.
    EXPECT_EQ(targets(), QList<QByteArray>{kCountTarget});
    EXPECT_TRUE(shownTexts(page.get(), "Failed to load").isEmpty());
}

TEST_F(VideoPageFixture, NoVideosAtAllIsOneEmptyPage) {
    // Zero pages is shown as 1/1 with next disabled, not as 1/0.
    server.setReply("GET", kCountTarget, listReply(json::array(), 0));
    open();
    settle();
    QTest::qWait(100);
    EXPECT_EQ(page->pager()->text(), "1/1");
    EXPECT_FALSE(page->pager()->nextButton()->isEnabled());
    EXPECT_EQ(page->listArea()->face(), RequestArea::Face::Content);
    EXPECT_TRUE(cards().isEmpty());
}

TEST_F(VideoPageFixture, CoversLoadWithinLimitsAndFallBackToAPlaceholder) {
    // Three served covers: a valid 160x90 PNG, bytes that are not a picture, and 3 MiB of filler.
    // Only the first should load.
    server.setReply("GET", "/cover.png", Reply::text(200, pngBytes(160, 90), "image/png"));
    server.setReply("GET", "/broken.png", Reply::text(200, "not a picture", "image/png"));
    server.setReply("GET", "/huge.png", Reply::text(200, QByteArray(3 * 1024 * 1024, 'x'), "image/png"));
    const QString base = server.baseUrl();
    // Card 4's link is a file: URL and card 5 has no link at all. Only cards 1 to 3 point at the
    // server.
    server.setReply("GET", listTarget(1),
                    videos({video(1, {{"videoimagelink", (base + "/cover.png").toStdString()}}),
                            video(2, {{"videoimagelink", (base + "/broken.png").toStdString()}}),
                            video(3, {{"videoimagelink", (base + "/huge.png").toStdString()}}),
                            video(4, {{"videoimagelink", "file:///etc/passwd"}}), video(5, json::object())}));
    open();
    settle();
    const auto c = cards();
    ASSERT_EQ(c.size(), 5);
    auto cover = [&](int i) { return c[i]->findChild<NetworkPicture*>("cover"); };
    // Waits only for the three covers served over HTTP to leave Loading. Covers 4 and 5 are then
    // expected to be Failed already.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < 3; ++i)
                if (cover(i)->state() == NetworkPicture::State::Loading) return false;
            return true;
        },
        5000));
    EXPECT_EQ(cover(0)->state(), NetworkPicture::State::Loaded);
    EXPECT_EQ(cover(0)->image().size(), QSize(160, 90));
    // heightForWidth keeps the picture's proportions: 320 * 90 / 160 = 180.
    EXPECT_EQ(cover(0)->heightForWidth(320), 180);
    // Every failed cover also answers 180 for a width of 320, so a card's height does not depend
    // on whether its cover loaded.
    for (int i : {1, 2, 3, 4}) {
        EXPECT_EQ(cover(i)->state(), NetworkPicture::State::Failed) << i;
        EXPECT_EQ(cover(i)->heightForWidth(320), 180) << "a placeholder keeps the cover's place";
    }
    // The file: link never becomes a request to the server for that path.
    EXPECT_TRUE(server.requestsFor("GET", "/etc/passwd").isEmpty());
}

// decode keeps a small PNG, returns a null image for bytes it cannot read, and rejects a picture
// one pixel wider than kPictureMaxSide even when its other side is 1.
TEST(NetworkPicture, DecodesOnlyPicturesOfBoundedSize) {
    EXPECT_EQ(NetworkPicture::decode(pngBytes(20, 10)).size(), QSize(20, 10));
    EXPECT_TRUE(NetworkPicture::decode("GIF89a garbage").isNull());
    EXPECT_TRUE(NetworkPicture::decode(pngBytes(kPictureMaxSide + 1, 1)).isNull());
}
