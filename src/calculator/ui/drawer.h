#pragma once
// The calculator page's side drawer: the current character, the web-site entry with the
// update line, the side pages, the character list, the languages and the iOS settings.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class QScrollArea;

namespace korvath {

struct MyHomePageState;

struct DrawerActions {
    std::function<void(const QString& key)> selectCharacter;
    std::function<void(const QString& code)> switchLanguage;  // "en", "zh_CN", "ja"
    std::function<void()> openOfficialWebsite;
    std::function<void()> openRecommendedVideo;
    std::function<void()> openDivuzAduv;
    std::function<void()> openToolbox;
    std::function<void()> openAppIcon;
    std::function<void()> openSetupWidget;
};

class Drawer : public QWidget {
    Q_OBJECT
public:
    // serverVersion: the server's version text once a version check has succeeded.
    Drawer(const MyHomePageState& state, std::function<std::optional<QString>()> serverVersion,
           DrawerActions actions, QWidget* parent);

    // Re-reads the page state; entries are rebuilt only when what they list changes.
    void refresh();

    void open();
    void close();
    bool isOpen() const { return isVisible(); }

    // For tests: the visible text of every entry, top to bottom (headings included).
    QStringList entryTexts() const;
    QString updateLineText() const;
    QString headerName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void addEntry(const QString& text, std::function<void()> handler, const QPixmap* icon = nullptr);
    void addHeading(const QString& text);
    QString structureKey() const;

    const MyHomePageState& state_;
    std::function<std::optional<QString>()> serverVersion_;
    DrawerActions actions_;
    QWidget* panel_;
    QScrollArea* scroll_;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QLabel* headerPicture_ = nullptr;
    QLabel* headerName_ = nullptr;
    QLabel* headerEn_ = nullptr;
    QLabel* updateLine_ = nullptr;
    QString builtFor_;
};

}  // namespace korvath
