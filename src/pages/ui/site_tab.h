#pragma once
// One tab of the links page: a picture from the network over a button, the two centred in the
// tab. The picture is shown at the width its tab's rule gives for the window's height, its height
// following its proportions, and shrinks (keeping them) into the room the tab has beside and
// above the button. The picture never sets a size of the tab, so it never sizes the window; the
// button stays inside the tab.
#include <QWidget>

#include <functional>

class QPushButton;

namespace korvath {

class HttpClient;
class NetworkPicture;

class SiteTab : public QWidget {
    Q_OBJECT
public:
    // `pictureWidth` gives the picture's width for the window's height.
    SiteTab(HttpClient* http, const QString& picture, const QString& caption,
            std::function<int(int windowHeight)> pictureWidth, QWidget* parent = nullptr);

    NetworkPicture* picture() const { return picture_; }
    QPushButton* button() const { return button_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A picture of `image`'s proportions at `width`, shrunk with its proportions kept to fit
    // `room`; an empty size for an empty image.
    static QSize fit(QSize image, int width, QSize room);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    int margin() const;
    int spacing() const;

    NetworkPicture* picture_;
    QPushButton* button_;
    std::function<int(int)> pictureWidth_;
};

}  // namespace korvath
