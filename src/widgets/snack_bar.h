#pragma once
// A message bar at the bottom of its parent that shows one notice at a time, in the order in
// which they were asked for: a later notice waits until the shown one is hidden (by its "×", by
// the code that asked for it, or when its time is over). Every notice has an id, so that the
// code that asked for it can hide that notice, shown or waiting, and never another one.
#include <QColor>
#include <QFrame>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <optional>

class QLabel;
class QToolButton;

namespace korvath {

// Names one notice of a snack bar; 0 names none. Ids are never given twice.
using NoticeId = std::uint64_t;

class SnackBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kOneDayMs = 24 * 60 * 60 * 1000;
    static constexpr int kNoticeMs = 4000;

    explicit SnackBar(QWidget* parent);

    // Asks for a notice with text on the given background and a white "×" that hides it; once
    // shown it lasts durationMs (one day by default).
    NoticeId showMessage(const QString& text, const QColor& background, int durationMs = kOneDayMs);
    // Asks for an ordinary notice: the default dark background and no action.
    NoticeId showNotice(const QString& text, int durationMs = kNoticeMs);

    // Hides notice id: the shown one gives way to the next waiting one, a waiting one leaves
    // the queue unseen. An id that is already gone (or 0) changes nothing.
    void hideNotice(NoticeId id);
    // Hides the notice shown now, whichever it is (the "×" action); the next one follows.
    void hideShown();

    // The notice shown now (0 when none) and the number of notices waiting behind it.
    NoticeId shownId() const { return shown_ ? shown_->id : 0; }
    int waitingCount() const { return static_cast<int>(waiting_.size()); }
    // The text, background and action of the notice shown last.
    bool hasAction() const;
    QString text() const;
    QColor background() const { return background_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Notice {
        NoticeId id;
        QString text;
        QColor background;
        int durationMs;
        bool action;
    };
    NoticeId enqueue(const QString& text, const QColor& background, int durationMs, bool action);
    void showNext();
    void present(const Notice& notice);
    void place();

    QLabel* label_;
    QToolButton* close_;
    QTimer timer_;
    QColor background_;
    std::optional<Notice> shown_;
    std::deque<Notice> waiting_;
    NoticeId lastId_ = 0;
};

}  // namespace korvath
