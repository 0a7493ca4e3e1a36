#pragma once
// A message bar at the bottom of the page with a "×" action that hides it.
#include <QColor>
#include <QFrame>
#include <QTimer>

class QLabel;
class QToolButton;

namespace korvath {

class SnackBar : public QFrame {
    Q_OBJECT
public:
    explicit SnackBar(QWidget* parent);

    // Shows text on the given background for duration ms (one day by default).
    void showMessage(const QString& text, const QColor& background, int durationMs = 24 * 60 * 60 * 1000);
    // An ordinary notice: the default dark background and no action, for durationMs ms.
    void showNotice(const QString& text, int durationMs = 4000);
    bool hasAction() const;
    void hideMessage();
    QString text() const;
    QColor background() const { return background_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QString& text, const QColor& background, int durationMs, bool action);
    void place();
    QLabel* label_;
    QToolButton* close_;
    QTimer timer_;
    QColor background_;
};

}  // namespace korvath
