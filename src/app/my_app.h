#pragma once
// The application root: the main window with its navigation stack, whose first page is
// the calculator page.
#include <QMainWindow>

namespace korvath {

class MyHomePage;
class Navigator;

class MyApp : public QMainWindow {
    Q_OBJECT
public:
    MyApp();

    MyHomePage* homePage() const { return home_; }
    Navigator* navigator() const { return navigator_; }

private:
    Navigator* navigator_;
    MyHomePage* home_;
};

// The start-up after the QApplication exists: localisation, theme, the window maximised
// once it is shown, the saved theme applied after the first frame.
MyApp* startApplication();

}  // namespace korvath
