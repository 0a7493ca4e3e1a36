#pragma once
// "Export Data" and "Import Data": the build text saved to and opened from a ".txt" file
// through the desktop's own file dialogs.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace korvath {

class MyHomePage;

// The two file questions the operations ask. Each answers later, through `done`, with the
// chosen path or nothing when the user cancelled. Tests replace them to answer at once.
struct BuildFileDialogs {
    using Answer = std::function<void(std::optional<QString> path)>;
    // Where to save; `suggestedName` is the name the dialog proposes (no file-type filter).
    std::function<void(QWidget* parent, const QString& suggestedName, Answer done)> askSavePath;
    // Which ".txt" file to open.
    std::function<void(QWidget* parent, Answer done)> askOpenPath;
};

// Where the desktop dialogs open: the folder of the build file the player last saved or opened
// during this run of the app; before that, or once that folder is gone, the user's documents
// folder when it exists, else the home folder.
class BuildFileFolder {
public:
    QString current() const;
    // Keeps the folder of a file the player chose in a dialog.
    void remember(const QString& chosenFile);

private:
    QString last_;
};

// The folder kept for the whole run of the app.
BuildFileFolder& sessionBuildFileFolder();

// The desktop's own save and open dialogs, shown over `parent` without blocking. Both open in
// `folder`'s current folder: the save dialog with the suggested name in its name box, the open
// dialog with an empty one. A chosen file's folder is remembered in `folder`.
BuildFileDialogs desktopBuildFileDialogs(BuildFileFolder& folder = sessionBuildFileFolder());

// Saves the current build text as UTF-8 (no byte-order mark, no line end) under a name the
// user chooses, suggested as the character's key and ".txt" ("hutao.txt"); returns at once.
// A chosen path's missing folders are made and an existing file is replaced whole. A cancel
// writes nothing and shows nothing; a failed write shows the red failure bar.
void exportBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs = desktopBuildFileDialogs());

// Lets the user pick a ".txt" file and imports the build text in it (importBuildText). A
// cancelled pick does nothing; a file that cannot be read, or whose content is not UTF-8
// text, shows the red failure bar and changes nothing.
void importBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs = desktopBuildFileDialogs());

}  // namespace korvath
