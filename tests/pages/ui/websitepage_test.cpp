// The links page offscreen: three tabs, their pictures from the network and their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "calculator/ui/navigation.h"
#include "pages/ui/network_picture.h"
#include "pages/ui/site_tab.h"
#include "pages/ui/websitepage.h"
#include "support/accessible_name.h"
#include "support/content_fixture.h"

using namespace korvath;
using namespace korvath::testing;
using Reply = LocalHttpServer::Reply;
using testing_support::accessibleName;

namespace {

QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

struct WebsitePageFixture : ContentServerFixture {
    void SetUp() override {
        ContentServerFixture::SetUp();
        QSettings s;
        s.setValue("wikiSite", "https://wiki.example/");
        s.setValue("wikiName", "Tiravel Wiki Hub");
        s.setValue("wishCounterSite", "https://wishes.example/start");
        s.setValue("abyssStatsSite", "https://abyss.example/index.html");
        s.setValue("wikiPicture", server.baseUrl() + "/wiki.png");
        s.setValue("wishCounterPicture", server.baseUrl() + "/missing.png");
        s.setValue("abyssStatsPicture", "file:///etc/passwd");
        server.setReply("GET", "/wiki.png", Reply::text(200, png(200, 100), "image/png"));
    }
    void TearDown() override {
        Localizer::instance().setLanguage("en");
        ContentServerFixture::TearDown();
    }
    void open(QSize size = {1200, 800}) {
        page = std::make_unique<WebsitePage>(nullptr);
        page->urlOpener = [this](const QString& url) {
            opened << url;
            return true;
        };
        page->resize(size);
        page->show();
    }
    std::unique_ptr<WebsitePage> page;
    QStringList opened;
};

}  // namespace

// The wiki's name is a setting: its "&" shows on the button and makes no Alt shortcut.
TEST_F(WebsitePageFixture, AnAmpersandInTheWikisNameIsShown) {
    QSettings().setValue("wikiName", "Lore & Maps");
    open();
    EXPECT_EQ(accessibleName(page->siteButton(0)), "Lore & Maps");
    EXPECT_TRUE(QKeySequence::mnemonic(page->siteButton(0)->text()).isEmpty());
}

TEST_F(WebsitePageFixture, ThreeTabsEachWithAPictureAndAButton) {
    open();
    EXPECT_EQ(page->titleText(), "Tiravel toolbox");
    ASSERT_EQ(page->tabs()->count(), 3);
    EXPECT_EQ(page->tabs()->currentIndex(), 0);
    EXPECT_EQ(page->tabs()->tabText(0), "Tiravel Wiki");
    EXPECT_EQ(page->tabs()->tabText(1), "Wish Counter");
    EXPECT_EQ(page->tabs()->tabText(2), "Abyss Statistics");
    EXPECT_EQ(page->siteButton(0)->text(), "Tiravel Wiki Hub");
    EXPECT_EQ(page->siteButton(1)->text(), "wishes.example");
    EXPECT_EQ(page->siteButton(2)->text(), "Abyss Statistics Site");

    // Tab 1's picture is the window's height less 100 wide, its height by its proportions.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->picture(0)->state() == NetworkPicture::State::Loaded; }, 5000));
    EXPECT_EQ(page->picture(0)->size(), QSize(700, 350));
    // Pictures that cannot be fetched leave their place empty; their buttons stay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->picture(1)->state() == NetworkPicture::State::Failed; }, 5000));
    EXPECT_EQ(page->picture(1)->height(), 0);
    EXPECT_EQ(page->picture(2)->state(), NetworkPicture::State::Failed);
    EXPECT_TRUE(server.requestsFor("GET", "/etc/passwd").isEmpty());

    page->tabs()->setCurrentIndex(2);
    EXPECT_TRUE(page->siteButton(2)->isVisible());
    for (int i = 0; i < 3; ++i) page->siteButton(i)->click();
    EXPECT_EQ(opened, (QStringList{"https://wiki.example/", "https://wishes.example/start",
                                   "https://abyss.example/index.html"}));
}

// Every tab shows its button, also without an address (its caption is then the tab's label when
// the address named it). A press without a usable address opens nothing and shows nothing.
TEST_F(WebsitePageFixture, EveryTabShowsItsButtonAndOneWithoutAUsableAddressDoesNothing) {
    QSettings s;
    s.remove("wikiSite");
    s.remove("wikiName");
    s.remove("wishCounterSite");
    s.setValue("abyssStatsSite", "javascript:alert(1)");
    open();
    const QStringList captions{"Tiravel Wiki", "Wish Counter", "Abyss Statistics Site"};
    const int windowsBefore = QApplication::topLevelWidgets().size();
    for (int tab = 0; tab < 3; ++tab) {
        page->tabs()->setCurrentIndex(tab);
        EXPECT_TRUE(page->siteButton(tab)->isVisible()) << tab;
        EXPECT_EQ(page->siteButton(tab)->text(), captions[tab]) << tab;
        EXPECT_TRUE(page->siteButton(tab)->isEnabled()) << tab;
        page->siteButton(tab)->click();
        EXPECT_EQ(page->tabs()->currentIndex(), tab);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "nothing is shown";
}

namespace {

// The page over a stand-in for the calculator page, in a window of a fixed size, with one picture
// from the server on every tab.
struct WebsitePageInWindow : WebsitePageFixture {
    void show(QSize window, QSize picture) {
        server.setReply("GET", "/shown.png", Reply::text(200, png(picture.width(), picture.height()), "image/png"));
        QSettings s;
        for (const char* key : {"wikiPicture", "wishCounterPicture", "abyssStatsPicture"})
            s.setValue(key, server.baseUrl() + "/shown.png");
        nav = std::make_unique<Navigator>();
        nav->setRoot(new QWidget());
        nav->resize(window);
        nav->show();
        auto* site = new WebsitePage(nav.get());
        site->urlOpener = [](const QString&) { return true; };
        nav->push(site);
        web = site;
    }
    std::unique_ptr<Navigator> nav;
    WebsitePage* web = nullptr;
};

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace

// A tall or a tiny picture, in a narrow or a wide window: the window keeps its size, also back on
// the page below; each tab's picture keeps its proportions, is no wider than the width rule
// gives, and leaves its button inside the window.
TEST_F(WebsitePageInWindow, APictureFitsTheRoomAndTheWindowKeepsItsSize) {
    struct Case { QSize window, picture; };
    const Case cases[] = {{{1600, 1000}, {100, 300}}, {{1600, 1000}, {2, 2}}, {{800, 600}, {100, 300}},
                          {{800, 600}, {2, 2}}, {{800, 1000}, {300, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.width() << "x" << c.window.height() << " picture "
                                        << c.picture.width() << "x" << c.picture.height());
        show(c.window, c.picture);
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tab);
            web->tabs()->setCurrentIndex(tab);
            NetworkPicture* pic = web->picture(tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pic->state() == NetworkPicture::State::Loaded; }, 5000));
            QTest::qWait(50);  // the layout requests that loading posted
            EXPECT_EQ(nav->size(), c.window) << nav->height();
            const QRect button = inWindow(web->siteButton(tab));
            EXPECT_TRUE(web->siteButton(tab)->isVisible());
            EXPECT_TRUE(nav->rect().contains(button)) << button.y() << "+" << button.height();
            const QRect picture = inWindow(pic);
            EXPECT_LE(picture.width(), WebsitePage::pictureWidth(tab, c.window.height()));
            EXPECT_GT(picture.height(), 100);
            EXPECT_NEAR(double(picture.width()) * c.picture.height(), double(picture.height()) * c.picture.width(),
                        double(qMax(c.picture.width(), c.picture.height())));
            EXPECT_LE(picture.bottom(), button.top());
            EXPECT_GE(picture.top(), 0);
        }
        nav->pop();
        QTest::qWait(50);
        EXPECT_EQ(nav->size(), c.window) << nav->height();
        EXPECT_LE(nav->minimumHeight(), c.window.height());
    }
}

TEST(WebsitePage, PictureWidthsFollowTheWindowsHeight) {
    struct Case { int tab, height, width; };
    const Case cases[] = {{0, 800, 700}, {1, 800, 400}, {2, 801, 400}, {0, 100, 0}, {0, 60, 0}, {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(WebsitePage::pictureWidth(c.tab, c.height), c.width) << c.tab << " " << c.height;
}

TEST(SiteTab, APictureKeepsItsProportionsAndFitsItsRoom) {
    struct Case { QSize image; int width; QSize room, shown; };
    const Case cases[] = {
        {{200, 100}, 700, {1000, 600}, {700, 350}},   // the width rule, room to spare
        {{200, 100}, 700, {500, 600}, {500, 250}},    // narrower room
        {{100, 300}, 900, {1500, 800}, {266, 800}},   // a tall picture fits the room's height
        {{2, 2}, 900, {1500, 780}, {780, 780}},       // a tiny picture grows to the rule, then fits
        {{8192, 1}, 900, {1500, 780}, {900, 0}},
        {{100, 300}, 0, {1500, 800}, {0, 0}},         // no width
        {{100, 300}, 500, {-20, -5}, {0, 0}},         // no room
        {{}, 500, {1500, 800}, {0, 0}},               // no picture
    };
    for (const auto& c : cases) EXPECT_EQ(SiteTab::fit(c.image, c.width, c.room), c.shown) << c.width;
}

TEST_F(WebsitePageFixture, LabelsFollowTheLanguageAndFixedCaptionsDoNot) {
    Localizer::instance().setLanguage("zh_CN");
    open();
    EXPECT_NE(page->titleText(), "Tiravel toolbox");
    EXPECT_NE(page->tabs()->tabText(0), "Tiravel Wiki");
    EXPECT_NE(page->tabs()->tabText(2), "Abyss Statistics");
    EXPECT_NE(page->siteButton(2)->text(), "Abyss Statistics Site");
    EXPECT_EQ(page->siteButton(0)->text(), "Tiravel Wiki Hub");
    EXPECT_EQ(page->siteButton(1)->text(), "wishes.example");
}
