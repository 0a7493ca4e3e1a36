// The links page offscreen: three tabs, their pictures from the network and their buttons.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "pages/ui/network_picture.h"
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

TEST_F(WebsitePageFixture, ASiteThatIsNotSetOffersNoButton) {
    QSettings().remove("wishCounterSite");
    QSettings().setValue("abyssStatsSite", "javascript:alert(1)");
    open();
    for (int tab = 0; tab < 3; ++tab) {
        page->tabs()->setCurrentIndex(tab);
        EXPECT_EQ(page->siteButton(tab)->isVisible(), tab == 0) << tab;
    }
}

TEST(WebsitePage, PictureWidthsFollowTheWindowsHeight) {
    struct Case { int tab, height, width; };
    const Case cases[] = {{0, 800, 700}, {1, 800, 400}, {2, 801, 400}, {0, 100, 0}, {0, 60, 0}, {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(WebsitePage::pictureWidth(c.tab, c.height), c.width) << c.tab << " " << c.height;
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
