#pragma once
// One tile of the launcher icon page: the icon's picture filling a square cell with round
// corners and a thin shadow below. A tap asks for that icon; the tile has no caption and no
// pressed or chosen look.
#include <QString>
#include <QWidget>
#include <memory>

namespace korvath {

class AppIconChannel;

class IconSelector : public QWidget {
    Q_OBJECT
public:
    // image: the picture's asset path; iconname: the name handed to the launcher.
    IconSelector(QString image, QString iconname, std::shared_ptr<AppIconChannel> channel, QWidget* parent = nullptr);

    const QString& image() const { return image_; }
    const QString& iconname() const { return iconname_; }

    void onIconTileTapped();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return QSize(160, 160); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString image_;
    QString iconname_;
    std::shared_ptr<AppIconChannel> channel_;
};

}  // namespace korvath
