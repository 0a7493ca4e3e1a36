#pragma once
// A full page pushed over the calculator page: an app bar with a back arrow and the
// page's title, and the page's body below.
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace korvath {

class Navigator;

class SidePage : public QWidget {
    Q_OBJECT
public:
    // titleKey is the English title, shown through the translation lookup.
    SidePage(const char* titleKey, Navigator* navigator, QWidget* parent = nullptr);

    QString titleKey() const { return titleKey_; }
    QString titleText() const;
    QVBoxLayout* body() const { return body_; }
    Navigator* navigator() const { return navigator_; }
    // Puts a control at the end of the app bar (such as a page's "Save").
    void addAppBarAction(QWidget* action);

private:
    QString titleKey_;
    Navigator* navigator_;
    QLabel* title_;
    QHBoxLayout* appBarRow_;
    QVBoxLayout* body_;
};

}  // namespace korvath
