#pragma once
// A picture loaded over the network from an address that server data or a setting names.
// Only http and https addresses are asked; the reply may be at most a few MB and a picture
// of at most 8192 × 8192 pixels. The picture is shown at a given width, its height following
// its proportions; while it loads, and when it cannot be loaded, the widget shows a
// placeholder of 16:9 or, without a placeholder, takes no room.
#include <QImage>
#include <QWidget>

namespace korvath {

class HttpClient;

inline constexpr qint64 kPictureReplyLimit = 2 * 1024 * 1024;
inline constexpr int kPictureMaxSide = 8192;

class NetworkPicture : public QWidget {
    Q_OBJECT
public:
    enum class State { Loading, Loaded, Failed };

    NetworkPicture(HttpClient* client, bool placeholder, QWidget* parent = nullptr);

    // Starts loading; an address that is not http or https fails at once, without a request.
    void load(const QString& address);

    State state() const { return state_; }
    QString address() const { return address_; }
    QImage image() const { return image_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // Decodes picture bytes under the size limits; a null image when they are no picture.
    static QImage decode(const QByteArray& bytes);

signals:
    void stateChanged(korvath::NetworkPicture::State state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setState(State s);

    HttpClient* client_;
    bool placeholder_;
    State state_ = State::Failed;
    QString address_;
    QImage image_;
    // The width it asks for; it is shown at the width its layout gives it.
    static constexpr int kHintWidth = 320;
};

}  // namespace korvath
