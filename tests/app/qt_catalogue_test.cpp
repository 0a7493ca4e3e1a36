// Qt's own texts (a text field's context menu, the file dialog's buttons) follow the chosen
// language through Qt's catalogue, and switch with it; without a catalogue they stay English.
#include "app/qt_catalogue.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "app/localization.h"

using namespace korvath;

namespace {

// The entries of a text field's context menu, as Qt makes them (without their key sequences).
QStringList lineEditMenu() {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// The "Open" button of a dialog's button row (the file dialog's, among others).
QString openButton() {
    QDialogButtonBox box(QDialogButtonBox::Open);
    return box.button(QDialogButtonBox::Open)->text();
}

struct QtCatalogueTest : ::testing::Test {
    void SetUp() override {
        Localizer::instance().initialize("en_US");
        Localizer::instance().setLanguage("en");
    }
    void TearDown() override { Localizer::instance().setLanguage("en"); }
};

TEST_F(QtCatalogueTest, QtsOwnTextsFollowALanguageSwitch) {
    const QString folder = QtCatalogue::qtFolder();
    if (!QFile::exists(folder + "/qtbase_ja.qm") || !QFile::exists(folder + "/qtbase_zh_CN.qm"))
        GTEST_SKIP() << "Qt's catalogues are not installed in " << folder.toStdString();
    Localizer& localizer = Localizer::instance();
    const QStringList english = lineEditMenu();
    const QString englishOpen = openButton();
    ASSERT_TRUE(english.contains("&Copy"));

    QtCatalogue catalogue(localizer, folder);
    EXPECT_TRUE(catalogue.installedFile().isEmpty());  // English needs none
    EXPECT_EQ(lineEditMenu(), english);

    localizer.setLanguage("ja");
    EXPECT_TRUE(catalogue.installedFile().endsWith("qtbase_ja.qm"));
    const QStringList japanese = lineEditMenu();
    EXPECT_EQ(japanese.size(), english.size());
    EXPECT_FALSE(japanese.contains("&Copy"));
    EXPECT_NE(openButton(), englishOpen);

    localizer.setLanguage("zh_CN");
    EXPECT_TRUE(catalogue.installedFile().endsWith("qtbase_zh_CN.qm"));
    const QStringList chinese = lineEditMenu();
    EXPECT_NE(chinese, english);
    EXPECT_NE(chinese, japanese);
    EXPECT_NE(openButton(), englishOpen);

    localizer.setLanguage("en");
    EXPECT_TRUE(catalogue.installedFile().isEmpty());
    EXPECT_EQ(lineEditMenu(), english);
    EXPECT_EQ(openButton(), englishOpen);
}

TEST_F(QtCatalogueTest, WithoutACatalogueQtsTextsStayEnglish) {
    const QStringList english = lineEditMenu();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    {
        QtCatalogue catalogue(Localizer::instance(), empty.path());
        Localizer::instance().setLanguage("ja");
        EXPECT_TRUE(catalogue.installedFile().isEmpty());
        EXPECT_EQ(lineEditMenu(), english);
    }
    // A catalogue that goes away takes its texts with it.
    const QString folder = QtCatalogue::qtFolder();
    if (!QFile::exists(folder + "/qtbase_ja.qm")) return;
    {
        QtCatalogue catalogue(Localizer::instance(), folder);
        EXPECT_NE(lineEditMenu(), english);
    }
    EXPECT_EQ(lineEditMenu(), english);
}

}  // namespace
