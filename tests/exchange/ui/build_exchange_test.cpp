// "Paste Build", "Export Data" and "Import Data" on a real calculator page, offscreen, with the
// file dialogs answered at once with paths in a temporary folder.
#include <limits>
#include <string>
#include <tuple>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>

#include "app/localization.h"
#include "app/page_services.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/handlers.h"
#include "calculator/ui/navigation.h"
#include "calculator/ui/number_field.h"
#include "equipment/weapon_stat_control.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"
#include "exchange/ui/build_file.h"
#include "exchange/ui/paste_build.h"
#include "widgets/snack_bar.h"
#include "support/log_capture.h"
#include "support/page_in_stack.h"

using namespace korvath;

namespace {

// 1,048,576 bytes; the size tests use this value and one or two bytes on either side of it.
constexpr std::size_t kOneMB = 1024 * 1024;

// Hu Tao's record followed by spaces (which JSON allows after the value) up to `size` bytes.
std::string hutaoRecordOfSize(std::size_t size) {
    // A default state with only the character set; buildText turns it into a full record of a few
    // KB.
    MyHomePageState hutao;
    hutao.character = "hutao";
    std::string text = buildText(hutao);
    // resize pads with spaces up to `size`. Every caller asks for about 1 MB, far more than the
    // record, so the record itself stays whole and only trailing whitespace is added.
    text.resize(size, ' ');
    return text;
}

// Each test gets a freshly shown page with its navigator and its own temporary folder, so no
// state, file or snack bar message carries over from another test.
struct BuildExchangeFixture : ::testing::Test {
    void SetUp() override {
        // showFreshPage hands back the navigator and the page together; std::tie unpacks them into
        // the two members.
        std::tie(nav, page) = testing_support::showFreshPage();
        // An ASSERT in SetUp ends the test before its body runs, so no test writes files without a
        // valid temporary folder.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // The navigator is dropped and the clipboard emptied at the end of each test, so the next
        // test's paste cannot read text left on the clipboard by this one.
        nav.reset();
        QGuiApplication::clipboard()->clear();
    }

    // Makes `key` the current character through the drawer's handler, then redraws.
    void choose(const char* key) {
        // selectCharacter only queues the change; flushRedraw runs the pending redraw at once, so
        // state and widgets agree before the test reads them.
        page->selectCharacter(key);
        page->flushRedraw();
    }

    // Dialogs that answer at once: save at `savePath`, open `openPath`; empty means cancel.
    BuildFileDialogs answering(const QString& savePath, const QString& openPath) {
        BuildFileDialogs d;
        // The save dialog records the suggested file name in `suggested` for later checks, then
        // answers at once. An empty savePath becomes std::nullopt, which the exporter treats as a
        // cancelled dialog.
        d.askSavePath = [this, savePath](QWidget*, const QString& name, BuildFileDialogs::Answer done) {
            suggested = name;
            done(savePath.isEmpty() ? std::nullopt : std::optional<QString>(savePath));
        };
        // Answers the open dialog the same way: an empty openPath is a cancelled pick, any other
        // value is the file to read.
        d.askOpenPath = [openPath](QWidget*, BuildFileDialogs::Answer done) {
            done(openPath.isEmpty() ? std::nullopt : std::optional<QString>(openPath));
        };
        return d;
    }

    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; if the open fails, the test is marked failed and an empty array comes back.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    // An ASSERT here returns only from writeAll, not from the calling test, but it still marks the
    // test failed when the file cannot be opened.
    static void writeAll(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Visibility alone would also hold for a message that is not an error, so the bar's background
    // colour is compared with the red used for errors as well.
    bool redBarShown() const { return page->snackBar()->isVisible() && page->snackBar()->background() == QColor(0xF4, 0x43, 0x36); }

    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
    QTemporaryDir dir;
    // The last name the save dialog suggested; it stays empty until an export asks for a save
    // path.
    QString suggested;
};

}  // namespace

TEST_F(BuildExchangeFixture, PageServicesConnectTheDataButtons) {
    // After installPageServices, each of the three data actions must be set.
    installPageServices(*page);
    EXPECT_TRUE(page->pasteBuildAction);
    EXPECT_TRUE(page->importBuildFileAction);
    EXPECT_TRUE(page->exportBuildFileAction);
}

TEST_F(BuildExchangeFixture, PasteWithoutTextOnTheClipboardDoesNothing) {
    // The clipboard takes ownership of the QMimeData. It holds only image data, so there is no
    // text for pasteBuild to read.
    auto* image = new QMimeData;
    image->setData("image/png", QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(image);
    const std::string before = buildText(page->state());
    const int redraws = page->redrawCount();
    pasteBuild(*page);
    // A paste without text must not even queue a redraw; the flush after it must leave the redraw
    // count unchanged.
    EXPECT_FALSE(page->redrawPending());
    page->flushRedraw();
    EXPECT_EQ(page->redrawCount(), redraws);
    EXPECT_FALSE(page->snackBar()->isVisible());
    EXPECT_EQ(buildText(page->state()), before);
}

TEST_F(BuildExchangeFixture, PasteOfABuildSwitchesToItsCharacterAndKeepsItsWeapon) {
    MyHomePageState source;
    source.character = "hutao";
    weaponstatcontrol(source, "deathmatch");  // not Hu Tao's default weapon
    source.level = 90;
    // A non-default value that the matching input controller's text must show after the paste.
    source.bennetbasicatk = 650;
    const std::string text = buildText(source);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));

    pasteBuild(*page);
    page->flushRedraw();
    // Pasting a Hu Tao build switches the theme to 4, the theme that goes with that character.
    EXPECT_EQ(ThemeSwitcher::instance().number(), 4);
    EXPECT_EQ(page->state().character, "hutao");
    EXPECT_EQ(page->state().weapon, "deathmatch");
    EXPECT_EQ(page->state().bennetbasicatkcontroller.text, "650");
    // The pasted build comes back unchanged: writing the page's state out again gives the exact
    // same text.
    EXPECT_EQ(buildText(page->state()), text);
    EXPECT_FALSE(page->snackBar()->isVisible());
    // The theme number was saved: the imported character is current at the next start too.
    ThemeSwitcher::instance().waitForSave();
    EXPECT_EQ(QSettings().value("theme").toInt(), 4);
}

TEST_F(BuildExchangeFixture, InputBoxesShowTheImportedValues) {
    std::vector<NumberField*> fields;
    for (const char* name : {"onBennetbasicatkEdited", "onManualresdebuffEdited", "onManualnormalatkEdited"}) {
        // Each field is bound to a handler looked up by name. Registering it as a refresher makes
        // flushRedraw call refresh(), which rereads the state into the field.
        auto* field = new NumberField(*page, *findHandler(name), page->body());
        page->addRefresher(field, [field] { field->refresh(); });
        fields.push_back(field);
    }
    page->flushRedraw();
    // Before any import, the third field shows its default value as "100".
    EXPECT_EQ(fields[2]->text(), "100");

    MyHomePageState source;
    source.bennetbasicatk = 650;
    source.manualresdebuff = -20;
    QGuiApplication::clipboard()->setText(QString::fromStdString(buildText(source)));
    pasteBuild(*page);
    page->flushRedraw();
    // After the paste, each field shows the imported value: 650 and -20 as set in the source. The
    // third field was not set in the source but now reads "100.0", so every field is rewritten
    // from the imported build rather than left as it was.
    EXPECT_EQ(fields[0]->text(), "650");
    EXPECT_EQ(fields[1]->text(), "-20");
    EXPECT_EQ(fields[2]->text(), "100.0");
}

TEST_F(BuildExchangeFixture, PasteOfARefusedTextShowsTheRedBarAndChangesNothing) {
    choose("ayaka");
    const std::string before = buildText(page->state());
    const int theme = ThemeSwitcher::instance().number();

    MyHomePageState source;
    source.character = "hutao";
    std::string text = buildText(source);
    // `"level":80` is ten characters. Replacing it with `"level":80.0` makes the level a decimal,
    // which the reader refuses even though the value is the same.
    text.replace(text.find("\"level\":80"), 10, "\"level\":80.0");
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    pasteBuild(*page);
    page->flushRedraw();
    EXPECT_TRUE(redBarShown());
    EXPECT_EQ(page->snackBar()->text().toStdString(),
              "Error: the build's \"level\" should be a whole number (no decimal point), not 80.0");
    EXPECT_EQ(ThemeSwitcher::instance().number(), theme);
    EXPECT_EQ(buildText(page->state()), before);

    // An empty text is not JSON.
    page->hideSnackBar();
    // An empty string is set as text, which differs from the no-text case above: this paste is
    // read and refused.
    QGuiApplication::clipboard()->setText(QString());
    pasteBuild(*page);
    page->flushRedraw();
    EXPECT_TRUE(redBarShown());
    EXPECT_EQ(page->snackBar()->text(), "Error: the text is empty: there is no build in it");
    EXPECT_EQ(buildText(page->state()), before);
}

// What the red bar says of each text the reader refuses: "Error: " and the player's words, never
// the decoder's; the decoder's words go to the log, cut before they quote the text.
TEST_F(BuildExchangeFixture, ARefusedPasteSaysWhyInAPlayersWords) {
    MyHomePageState hutao;
    hutao.character = "hutao";
    const std::string record = buildText(hutao);
    // Returns a copy of the record with the first occurrence of `from` replaced by `to`. `from`
    // must occur in the record: replace throws std::out_of_range when find returns npos.
    const auto with = [&record](const std::string& from, const std::string& to) {
        return std::string(record).replace(record.find(from), from.size(), to);
    };
    struct Case {
        std::string text;
        std::string shown;
    };
    // Columns are 1-based. Cutting the record at size/2 bytes leaves the end one column past the
    // last byte, so size/2 + 1. For 8e888, the key `"level":` is 8 characters, so the number
    // starts at find(...) + 8 (0-based), which is column find(...) + 9. For example, a key at byte
    // 100 gives column 109.
    const Case cases[] = {
        {"", "Error: the text is empty: there is no build in it"},
        {"hutao", "Error: the text is not a build: reading stopped at line 1, column 1"},
        {record.substr(0, record.size() / 2), "Error: the text is cut short: it ends at line 1, column " +
                                                  std::to_string(record.size() / 2 + 1) + " before the build is complete"},
        {"{\"character\": \"hutao\",\n \"level\": 9O}", "Error: the text is not a build: reading stopped at line 2, column 12"},
        {"{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "Error: the text is not a build: its brackets are nested more than 32 deep"},
        {with("\"level\":80", "\"level\":8e888"), "Error: the text is not a build: the number 8e888 at line 1, column " +
                                                       std::to_string(record.find("\"level\":80") + 9) + " is too big"},
        {record + std::string(kMaxBuildTextBytes, '\n'),
         "Error: the text is too large to be a build: it is over 1 MB, and a build is a few KB"},
        {"\"hutao\"", "Error: the text is not a build: it is a single text, not a record in braces { }"},
        {with(",\"weaponref\":1", ""), "Error: \"weaponref\" is missing from the build"},
        {with("\"weaponref\":1", "\"weaponref\":null"), "Error: the build's \"weaponref\" is empty (null)"},
        {with("\"weaponref\":1", "\"weaponref\":\"1\""),
         "Error: the build's \"weaponref\" should be a whole number (no decimal point), not \"1\""},
        {with("\"weaponref\":1", "\"weaponref\":9999999999"), "Error: the build's \"weaponref\" is 9999999999, which is out of range"},
        {with("\"weaponref\":1", "\"weaponref\":6"), "Error: the build's \"weaponref\" is 6, which is not a refinement (1 to 5)"},
        {with("\"character\":\"hutao\"", "\"character\":\"Hu Tao\""),
         "Error: the build's \"character\" is \"Hu Tao\", which is not a known character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A failure that arrives while another is shown waits behind it, so the bar is hidden
        // first; otherwise the text checked would be the previous case's.
        page->hideSnackBar();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
        pasteBuild(*page);
        page->flushRedraw();
        EXPECT_TRUE(redBarShown());
        EXPECT_EQ(page->snackBar()->text().toStdString(), c.shown);
    }

    // Only the log lines written while `log` is alive are collected. The parser's message is
    // logged up to the position of the error, but the pasted string's own words must not appear in
    // it.
    testing_support::LogCapture log;
    QGuiApplication::clipboard()->setText("{\"character\":\"secret words");
    pasteBuild(*page);
    EXPECT_TRUE(log.all().contains("build import refused: [json.exception.parse_error.101] parse error at line 1, "
                                   "column 27: syntax error while parsing value - invalid string: missing closing quote\n"))
        << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("secret"));
}

// A value that JSON cannot hold stops the export, in words as plain.
TEST_F(BuildExchangeFixture, ABuildWithANumberJsonCannotHoldIsNotSaved) {
    // Infinity has no JSON form, so export must refuse this state. The change goes through
    // requestRedraw and is applied when flushRedraw runs.
    page->requestRedraw([&] { page->state().stat4ERpercent = std::numeric_limits<double>::infinity(); });
    page->flushRedraw();
    // The dialog would answer with a path, but a refused export must stop before it writes any
    // file.
    exportBuildFile(*page, answering(dir.filePath("never.txt"), {}));
    page->flushRedraw();
    EXPECT_TRUE(redBarShown());
    EXPECT_EQ(page->snackBar()->text(),
              "Error: the build cannot be written out: one of its values is Infinity, which a build text cannot hold");
    EXPECT_FALSE(QFile::exists(dir.filePath("never.txt")));
}

// A second failure does not replace the first: it waits until "×" hides the one shown.
TEST_F(BuildExchangeFixture, TwoFailedPastesInARowShowOneAfterTheOther) {
    // Both pastes fail without the bar being hidden between them, so the second message waits in
    // the queue.
    for (const char* text : {"not a build", "[1, 2]"}) {
        QGuiApplication::clipboard()->setText(text);
        pasteBuild(*page);
        page->flushRedraw();
    }
    EXPECT_TRUE(redBarShown());
    EXPECT_EQ(page->snackBar()->text(), "Error: the text is not a build: reading stopped at line 1, column 2");
    EXPECT_EQ(page->snackBar()->waitingCount(), 1);

    // Hiding the first message brings up the waiting one; hiding that one leaves the bar closed.
    page->hideSnackBar();
    EXPECT_TRUE(redBarShown());
    EXPECT_EQ(page->snackBar()->text(), "Error: the text is not a build: it is a list, not a record in braces { }");
    page->hideSnackBar();
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST(BuildTextLimit, ReadsATextOfExactlyOneMegabyteAndRefusesOneByteMore) {
    // Calls the reader directly, without a page, on the same two sizes the page-level test uses.
    EXPECT_TRUE(readBuildText(hutaoRecordOfSize(kOneMB)).ok());
    const BuildReadResult over = readBuildText(hutaoRecordOfSize(kOneMB + 1));
    EXPECT_FALSE(over.ok());
    EXPECT_FALSE(over.error.empty());
}

// A build text of 1 MB (1,048,576 bytes) pasted or read from a file is imported; one byte more is
// refused and changes nothing.
TEST_F(BuildExchangeFixture, PasteAndFileTakeExactlyOneMegabyteAndRefuseOneByteMore) {
    struct Case {
        std::size_t size;
        bool imported;
    };
    // One byte below, at, and one and two bytes above the limit; the record is the same in every
    // case, only the padding changes.
    const Case cases[] = {{kOneMB - 1, true}, {kOneMB, true}, {kOneMB + 1, false}, {kOneMB + 2, false}};
    const QString path = dir.filePath("build.txt");
    for (const bool fromFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fromFile ? "Import Data, " : "Paste Build, ") + std::to_string(c.size) + " bytes");
            // The page returns to Ayaka before every case, so a successful import shows as a
            // switch to Hu Tao, and a refusal cannot be hidden by the previous case's Hu Tao.
            choose("ayaka");
            const std::string before = buildText(page->state());
            const std::string text = hutaoRecordOfSize(c.size);
            page->hideSnackBar();
            if (fromFile) {
                writeAll(path, QByteArray::fromStdString(text));
                importBuildFile(*page, answering({}, path));
            } else {
                QGuiApplication::clipboard()->setText(QString::fromStdString(text));
                pasteBuild(*page);
            }
            page->flushRedraw();
            // The bar was hidden just before the import, so a visible bar now can only come from
            // this case being refused.
            const bool refused = page->snackBar()->isVisible();
            EXPECT_EQ(!refused, c.imported);
            EXPECT_EQ(page->state().character == "hutao", !refused);
            if (!c.imported) EXPECT_EQ(buildText(page->state()), before);
        }
    }
}

TEST_F(BuildExchangeFixture, ExportThenImportThroughAFileGivesTheBuildBack) {
    choose("hutao");
    // Changes a weapon, a sub stat with its switch, a decimal input and an enemy field, so the
    // round trip covers several kinds of state.
    page->requestRedraw([&] {
        weaponstatcontrol(page->state(), "deathmatch");
        page->state().stat3CRpercent = 3.9;
        page->state().stat3CRpercentOn = true;
        page->state().manualnormalatk = 150.5;
        page->state().enemytype = 42;
    });
    page->flushRedraw();
    const std::string exported = buildText(page->state());

    // The folders of the chosen path are made; a file already there is replaced whole.
    const QString path = dir.filePath("builds/pyro/mine.txt");
    QDir().mkpath(dir.filePath("builds/pyro"));
    // The 10,000 bytes are more than the export writes, so any leftover 'x' bytes would show if
    // the file were written over from its start instead of replaced.
    writeAll(path, QByteArray(10000, 'x'));
    exportBuildFile(*page, answering(path, {}));
    // The suggested file name is the character key followed by ".txt".
    EXPECT_EQ(suggested, "hutao.txt");
    EXPECT_EQ(readAll(path), QByteArray::fromStdString(exported));  // no byte-order mark, no line end
    EXPECT_FALSE(page->snackBar()->isVisible());

    choose("ganyu");
    // Ganyu's weapon differs from the exported one, so the import must restore Deathmatch itself.
    ASSERT_EQ(page->state().weapon, "amos");
    importBuildFile(*page, answering({}, path));
    page->flushRedraw();
    EXPECT_EQ(ThemeSwitcher::instance().number(), 4);
    EXPECT_EQ(page->state().character, "hutao");
    EXPECT_EQ(page->state().weapon, "deathmatch");
    EXPECT_EQ(page->state().manualnormalatkcontroller.text, "150.5");
    EXPECT_EQ(buildText(page->state()), exported);
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST_F(BuildExchangeFixture, TheCustomCharacterSuggestsDiyTxtAndACancelledSaveWritesNothing) {
    choose("diy");
    // Both paths are empty, so the save dialog reports a cancel: a name is still suggested, but
    // nothing is written and no bar is shown.
    exportBuildFile(*page, answering({}, {}));
    EXPECT_EQ(suggested, "diy.txt");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(page->snackBar()->isVisible());
}

TEST_F(BuildExchangeFixture, AFailedSaveShowsTheRedBar) {
    writeAll(dir.filePath("plain"), "x");  // a file where the folder should be
    // The folder part of this path is an existing file, so making the folder fails and the export
    // reports it on the red bar.
    exportBuildFile(*page, answering(dir.filePath("plain/ganyu.txt"), {}));
    page->flushRedraw();
    EXPECT_TRUE(redBarShown());
    EXPECT_TRUE(page->snackBar()->text().startsWith("Error: could not make the folder"));
}

TEST_F(BuildExchangeFixture, ACancelledPickDoesNothingAndABadFileShowsTheRedBar) {
    choose("ayaka");
    const std::string before = buildText(page->state());
    const int redraws = page->redrawCount();
    // A cancelled pick must neither queue a redraw nor change the redraw count.
    importBuildFile(*page, answering({}, {}));
    EXPECT_FALSE(page->redrawPending());
    EXPECT_EQ(page->redrawCount(), redraws);
    EXPECT_FALSE(page->snackBar()->isVisible());

    writeAll(dir.filePath("empty.txt"), {});
    // The byte after "caf" is one the test expects to fail UTF-8 decoding.
    writeAll(dir.filePath("latin1.txt"), "{\"character\":\"caf\xe9\"}");
    MyHomePageState hutao;
    hutao.character = "hutao";
    // The file is named after Ganyu but holds a Hu Tao build with "fstar" set to 3; the file name
    // does not decide what is read.
    writeAll(dir.filePath("ganyu.txt"), QByteArray::fromStdString(buildText(hutao)).replace("\"fstar\":5", "\"fstar\":3"));
    struct Case {
        QString file;
        const char* message;
    };
    const Case cases[] = {
        {dir.filePath("missing.txt"), "Error: could not read missing.txt: "},
        {dir.filePath("empty.txt"), "Error: the text is empty: there is no build in it"},
        {dir.filePath("latin1.txt"), "Error: latin1.txt is not UTF-8 text"},
        {dir.filePath("ganyu.txt"), "Error: the build's \"fstar\" is 3, which is not an artifact star (4 or 5)"},
    };
    for (const Case& c : cases) {
        page->hideSnackBar();
        importBuildFile(*page, answering({}, c.file));
        page->flushRedraw();
        EXPECT_TRUE(redBarShown()) << c.message;
        EXPECT_TRUE(page->snackBar()->text().startsWith(c.message)) << page->snackBar()->text().toStdString();
        // Every refusal leaves the page on Ayaka with the same build text as before.
        EXPECT_EQ(page->state().character, "ayaka");
        EXPECT_EQ(buildText(page->state()), before);
    }
}

TEST_F(BuildExchangeFixture, HostileTextsThroughPasteAndFileShowTheRedBarAndChangeNothing) {
    choose("ayaka");
    const std::string before = buildText(page->state());
    const int theme = ThemeSwitcher::instance().number();

    const auto nested = [](int depth) {
        // Wraps `depth` opening brackets and the same number of closing ones in a record, giving
        // nesting far past the 32-level limit.
        return "{\"a\":" + std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']') + "}";
    };
    MyHomePageState hutao;
    hutao.character = "hutao";
    const std::string record = buildText(hutao);
    struct Case {
        const char* name;
        std::string text;
        const char* message;  // the start of the red bar's text
    };
    const Case cases[] = {
        {"20,000 levels", nested(20000), "Error: the text is not a build: its brackets are nested more than 32 deep"},
        {"100,000 levels", nested(100000), "Error: the text is not a build: its brackets are nested more than 32 deep"},
        {"1e999", R"({"character":"hutao","level":1e999})", "Error: the text is not a build: the number 1e999 at"},
        {"-1e999", R"({"character":"hutao","level":-1e999})", "Error: the text is not a build: the number -1e999 at"},
        {"a build past 1 MB", record + std::string(2 * kMaxBuildTextBytes, ' '),
         "Error: the text is too large to be a build: it is over 1 MB"},
        {"an array", "[" + record + "]", "Error: the text is not a build: it is a list, not a record in braces { }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hostile file is written once per case and read again by the Import Data pass.
        const QString path = dir.filePath("hostile.txt");
        writeAll(path, QByteArray::fromStdString(c.text));
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "Import Data" : "Paste Build");
            page->hideSnackBar();
            if (fromFile) {
                importBuildFile(*page, answering({}, path));
            } else {
                QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
                pasteBuild(*page);
            }
            page->flushRedraw();
            EXPECT_TRUE(redBarShown());
            EXPECT_TRUE(page->snackBar()->text().startsWith(c.message)) << page->snackBar()->text().toStdString();
            // A refusal must also leave the theme unchanged, not only the build text.
            EXPECT_EQ(ThemeSwitcher::instance().number(), theme);
            EXPECT_EQ(buildText(page->state()), before);
        }
    }
}
