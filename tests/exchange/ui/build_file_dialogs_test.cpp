// Where the desktop's save and open dialogs of "Export Data" and "Import Data" open, and what
// their name boxes hold: the dialogs are opened offscreen over a plain widget and answered as a
// player would (a file chosen and accepted, or a cancel), with the home folder moved into a
// temporary folder for the test.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>
#include <string>

#include "exchange/ui/build_file.h"

namespace korvath {
namespace {

class BuildFileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        parent.resize(800, 600);
    }
    void TearDown() override {
        for (QFileDialog* d : parent.findChildren<QFileDialog*>()) d->reject();
        settle();
        qputenv("HOME", oldHome);
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the save dialog (suggesting `name`) or the open dialog and returns it as shown.
    QFileDialog* openSave(const QString& name) {
        dialogs.askSavePath(&parent, name, [this](std::optional<QString> path) { answer = path; });
        return shownDialog();
    }
    QFileDialog* openOpen() {
        dialogs.askOpenPath(&parent, [this](std::optional<QString> path) { answer = path; });
        return shownDialog();
    }
    QFileDialog* shownDialog() {
        const auto list = parent.findChildren<QFileDialog*>();
        EXPECT_EQ(list.size(), 1);
        return list.isEmpty() ? nullptr : list.first();
    }
    // The folder the dialog shows and the text of its name box.
    static std::string folderOf(QFileDialog* d) { return d ? d->directory().absolutePath().toStdString() : "<none>"; }
    static std::string nameBox(QFileDialog* d) {
        auto* edit = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        return edit ? edit->text().toStdString() : "<no name box>";
    }
    std::string homePath(const QString& relative = QString()) const {
        return (relative.isEmpty() ? QDir(home.path()).absolutePath() : home.filePath(relative)).toStdString();
    }
    // Chooses `path` in the dialog and presses its Save or Open button, as a player would.
    void choose(QFileDialog* d, const QString& path) {
        ASSERT_NE(d, nullptr);
        d->selectFile(path);
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = b;
        ASSERT_NE(accept, nullptr);
        accept->click();
        settle();
    }
    QString make(const QString& relative) {
        const QString path = home.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
        return path;
    }

    QTemporaryDir home;
    QByteArray oldHome;
    QWidget parent;
    BuildFileFolder folder;
    BuildFileDialogs dialogs = desktopBuildFileDialogs(folder);
    std::optional<QString> answer;
};

// The first time: the documents folder when it exists, else home; the open dialog's name box is
// empty and the save dialog's holds the character's file name.
TEST_F(BuildFileDialogsTest, TheFirstDialogsOpenInTheDocumentsFolderOrElseAtHome) {
    const QString documents = home.filePath("Documents");
    ASSERT_FALSE(QFileInfo::exists(documents));
    QFileDialog* open = openOpen();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(folderOf(open), homePath());
    EXPECT_EQ(nameBox(open), "");
    open->reject();
    settle();
    EXPECT_EQ(answer, std::nullopt);

    QFileDialog* save = openSave("hutao.txt");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(folderOf(save), homePath());
    EXPECT_EQ(nameBox(save), "hutao.txt");
    save->reject();
    settle();

    ASSERT_TRUE(QDir().mkpath(documents));
    open = openOpen();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(folderOf(open), documents.toStdString());
    EXPECT_EQ(nameBox(open), "");
    open->reject();
    settle();

    save = openSave("diy.txt");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(folderOf(save), documents.toStdString());
    EXPECT_EQ(nameBox(save), "diy.txt");
    EXPECT_EQ(save->selectedFiles().value(0).toStdString(), (documents + "/diy.txt").toStdString());
    save->reject();
    settle();
}

// Then both dialogs open where a file was last saved or opened; a cancel keeps the folder, and a
// folder that is gone meanwhile gives way to the first-time folder.
TEST_F(BuildFileDialogsTest, BothDialogsOpenWhereAFileWasLastSavedOrOpened) {
    QDir().mkpath(home.filePath("builds/pyro"));
    choose(openSave("hutao.txt"), home.filePath("builds/pyro/mine.txt"));
    EXPECT_EQ(answer, home.filePath("builds/pyro/mine.txt"));

    QFileDialog* open = openOpen();
    EXPECT_EQ(folderOf(open), homePath("builds/pyro"));
    EXPECT_EQ(nameBox(open), "");
    const QString elsewhere = make("shared/from a friend.txt");
    choose(open, elsewhere);
    EXPECT_EQ(answer, elsewhere);

    QFileDialog* save = openSave("ganyu.txt");
    EXPECT_EQ(folderOf(save), homePath("shared"));
    EXPECT_EQ(nameBox(save), "ganyu.txt");
    save->reject();
    settle();
    EXPECT_EQ(answer, std::nullopt);
    open = openOpen();
    EXPECT_EQ(folderOf(open), homePath("shared"));
    open->reject();
    settle();

    ASSERT_TRUE(QDir(home.filePath("shared")).removeRecursively());
    open = openOpen();
    EXPECT_EQ(folderOf(open), homePath());
    EXPECT_EQ(nameBox(open), "");
}

}  // namespace
}  // namespace korvath
